/*
 * Builds the overlay that deals a box's three reward cards. A full-screen button lies at the back,
 * decorations and cards come above it, and the tap hint and the accept button are added last. A
 * click on a card goes to that `Card`, a click beside the cards goes to the `CardShooter`, and the
 * accept button closes the box through the container. The shooter is created once its links are
 * complete, so the back button gets its handler after that.
 */
#include "scenes/loot/reward_cards.h"

#include "platform/animation/animator.h"
#include "platform/content/content.h"
#include "progression/box/box_container.h"
#include "progression/box/card.h"
#include "progression/box/card_renderer.h"
#include "progression/box/card_shooter.h"
#include "progression/menu/menu_decorations.h"
#include "progression/menu/slot_animator.h"
#include "scenes/loot/loot_widgets.h"

namespace overcoat {
namespace {

using namespace kit;

constexpr int kCardCount = 3;
constexpr Vec2 kCardSize{242, 330};
// Distance between the middles of neighbouring cards. With cards 242 wide, it leaves a gap of 68.
constexpr float kCardPitch = 310.0F;
constexpr float kCardsY = 48.0F;
// The tap hint and the accept button share this rectangle, so they would overlap if both were
// shown.
constexpr ui::Placement kButtonPlace = At({0, -202}, {280, 88});

CardRenderer::Links BuildSides(SceneObject& visual) {
    CardRenderer::Links links;
    Shape(visual, "card", Stretch(2));
    // The inset of 96 leaves room for the "Bottom" band, which ends 18 + 74 = 92 above the card's
    // lower edge.
    ui::Image& window = Shape(visual, "rounded", Stretch({15, 15, 15, 96}));
    links.window = window;
    Shape(window, "rays", Sized({210, 210}), theme::kWhite.WithAlpha(0.55F));
    links.cardView = Picture(window, nullptr, At({0, -16}, {196, 150}));
    links.name = Label(window, "", Band(kTop, -8, 40, 8), {.size = 30});

    // The count, the "new" ribbon and the progress bar all occupy this one band, and each has its
    // own link so that it can be shown or hidden separately.
    SceneObject& bottom = Group(visual, "Bottom", Band(kBottom, 18, 74, 18)).Object();
    links.centralCardCount = Label(bottom, "", Stretch(), {.size = 54, .color = theme::kYellow});
    links.imageNew = Ribbon(bottom, "新武器!", Sized({268, 70}), theme::kPink).ribbon->Object();
    links.fillGroup = Group(bottom, "Bar").Object();
    links.bar = BuildCardProgressBar(links.fillGroup, Band(kBottom, 6, 34));
    links.cardsCount = Label(links.fillGroup, "", Band(kTop, 16, 48), {.size = 44});

    // Added last and stretched over the whole card, so it covers the front while it is shown. Its
    // sprite is still empty here.
    links.secredSide = Picture(visual, nullptr, Stretch());
    return links;
}

Card& BuildCard(SceneObject& place, int index, Animator& cameraAnimation) {
    const ContentNode tuning = Content::Load("tuning/loot.json");
    // The button has no sprite of its own; what the player sees is drawn by the sides below
    // "Visual".
    const ButtonParts parts =
        SpriteButton(place, "card" + std::to_string(index), Sized(kCardSize), nullptr);
    SceneObject& object = parts.button->Object();
    SceneObject& visual = Group(parts.face, "Visual").Object();

    CardRenderer::Links sides = BuildSides(visual);
    auto& animation = object.Add<Animator>("reward_card");
    // The renderer takes the links when it is added, so the animator has to be filled in first.
    sides.animation = animation;
    auto& renderer =
        object.Add<CardRenderer>(tuning.Read<CardRenderer::Settings>("cardRenderer"), sides);
    auto& card = object.Add<Card>(tuning.Read<Card::Settings>("card"),
                                  Card::Links{renderer, animation, visual, cameraAnimation});
    // The card and the button are on the same object, so the captured reference doesn't point to a
    // local.
    parts.button->onClick.Add([&card] { card.OnButtonClick(); });
    return card;
}

SceneObject& BuildTapHint(SceneObject& canvas) {
    SceneObject& hint = Group(canvas, "Hint", kButtonPlace).Object();
    Icon(hint, "hand", At({-84, 0}, {56, 56}));
    Label(hint, "点击翻开", At({30, 0}, {160, 44}), {.size = 36});
    hint.Add<UIScaleWave>(Content::Load("tuning/loot.json").Read<UIScaleWave::Settings>("tapHint"));
    return hint;
}

}  // namespace

CardShooter& BuildRewardCards(SceneObject& parent, BoxContainer& container,
                              Animator& cameraAnimation) {
    SceneObject& canvas = ScreenCanvas(parent, "Cards", theme::kScreenOrder + 1).Object();
    CardShooter::Links links;
    // Created before everything else on the canvas, so that the cards lie above it and take their
    // own clicks.
    SceneObject& back = Group(canvas, "next-card").Object();
    links.backPanel = back.Add<ui::Image>(ui::Image::Settings{ui::LoadSprite("ui/box_backdrop")});
    auto& overlay = back.Add<ui::Button>();
    links.skull = Shape(canvas, "splat_2", At({0, kCardsY}, {1150, 1150}), Color::Hex(0x7B45E6));
    links.shine = BuildRays(canvas, At({0, kCardsY}, {1400, 1400}), Color::Hex(0xC9A8FF));
    // An empty group of no size, as just its position matters: the point from which the cards
    // start.
    links.startPosition = Group(canvas, "Start", At({0, -60}, {})).Object();

    for (int index = 0; index < kCardCount; ++index) {
        // Gives -310, 0 and 310. Subtracting 1 centres the row for three cards, so another
        // `kCardCount` needs another offset.
        const float x = static_cast<float>(index - 1) * kCardPitch;
        SceneObject& place = Group(canvas, "Place", At({x, kCardsY}, kCardSize)).Object();
        links.cards.emplace_back(BuildCard(place, index, cameraAnimation));
    }

    links.tapHint = BuildTapHint(canvas);
    const ButtonParts accept = Button(canvas, "accept", kButtonPlace,
                                      {.tone = Tone::Yellow, .icon = "check", .caption = "收下"});
    accept.button->Object().Add<SlotAnimator>();
    // The container isn't linked yet when this handler is added, but it is called no sooner than
    // the first click.
    accept.button->onClick.Add([&container] { container.CloseLootBox(); });
    links.acceptButton = accept.button->Object();

    auto& shooter = canvas.Add<CardShooter>(links);
    overlay.onClick.Add([&shooter] { shooter.OpneNextCard(); });
    return shooter;
}

}  // namespace overcoat
