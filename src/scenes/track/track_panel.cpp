/*
 * Builds the closed track: a wallpaper, a sideways scroll area with the progress bar in it, a
 * button that leads back to the player's marker, a title and a back button. The levels' items and
 * separators are not made here. BuildItem and BuildSeparator go to the BattlePassView as
 * functions, while the endless item is built at once. The links must be filled before the view
 * receives them, and the marker must exist before BuildFocus takes it.
 */
#include "scenes/track/track_panel.h"

#include "platform/content/content.h"
#include "platform/ui/cover.h"
#include "progression/track/track_plan.h"
#include "progression/track/view/battle_pass_view.h"
#include "progression/track/view/content_focus.h"
#include "progression/track/view/item_view.h"
#include "progression/track/view/slider_separator.h"
#include "scenes/menu/menu_panels.h"
#include "scenes/track/track_widgets.h"
#include "scenes/ui/kit.h"

namespace overcoat {
namespace {

using namespace kit;

constexpr Vec2 kBarStart{70, -92};  ///< From the middle of the content's left edge.
constexpr Vec2 kItemSize{176, 208};
/// From the end of an item's stretch of the bar up to its button.
constexpr float kButtonLift = 60.0F;
/// The endless item gives the first reward again.
constexpr std::size_t kEndlessRevard = 0;

/// A reward's button at `place`, whose picture and caption come with its item.
ItemView& BuildItemButton(SceneObject& content, int level, const BattlePassRevardSO& revard,
                          const ui::Placement& place) {
    // The pivot is the middle of the bottom edge, so the button stands on `place` and grows
    // upwards. The level is part of the control's name, which makes the endless item the last of
    // them, "reward84".
    const ButtonParts parts = SpriteButton(content, "reward" + std::to_string(level),
                                           place.WithPivot(kBottom), ButtonSprite(Tone::Navy));
    const ui::Image& window = Shape(parts.face, "rounded", Band(kTop, -13, 134, 13), revard.color);
    Shape(window, "glow", Sized({150, 134}), theme::kWhite.WithAlpha(0.7F));
    ui::Image& icon = Picture(window, nullptr, Stretch({10, 14, 10, 14}));
    // Regular levels end below kLevelCount, so this value marks the endless item, which gets a
    // sign for repeating.
    if (level == TrackPlan::kLevelCount) {
        Icon(window, "reload", At(kTopLeft, {8, -8}, {48, 48}));
    }
    // Added after the picture and the reload sign, so the navy veil and its check mark cover both.
    const ui::Image& checker = Shape(window, "rounded", Stretch(), theme::kNavy.WithAlpha(0.55F));
    Icon(checker, "check", Sized({84, 84}));
    const ui::Image& ready = Icon(parts.face, "gift", At(kTopRight, {-12, -10}, {58, 58}));
    return parts.button->Object().Add<ItemView>(ItemView::Links{
        .button = parts.button,
        .icon = icon,
        .infoText = Label(parts.face, "", Band(kBottom, 18, 38, 12), {.size = 25}),
        .checker = checker.Object(),
        .readyMark = ready.Object(),
        .backPanelImage = parts.face,
        .regularBackSprite = ButtonSprite(Tone::Navy),
        .recivedBackSprite = ButtonSprite(Tone::Grey),
        .goldenBackSprite = ButtonSprite(Tone::Yellow),
    });
}

// Builds the item at offset zero from the content's left edge, so whoever calls it has to move it
// to its place along the bar. BuildSeparator leaves its object in the same way.
ItemView& BuildItem(SceneObject& content, const BattlePassItem& item) {
    return BuildItemButton(content, item.Level(), item.Revard(), At(kLeft, {}, kItemSize));
}

/// The endless item's button, past the end of the bar.
ItemView& BuildEndlessItem(SceneObject& content, const TrackPlan& plan, float widthPartRect) {
    // The endless item counts as one more stretch of the bar. With 84 levels there are 85
    // stretches, so at a width of 200 the button stands at x = 70 + 85 * 200 = 17070 and y = -92 +
    // 60 = -32.
    constexpr int kItems = TrackPlan::kLevelCount + 1;
    const Vec2 place = kBarStart + Vec2{widthPartRect * kItems, kButtonLift};
    return BuildItemButton(content, TrackPlan::kLevelCount, plan.revards.at(kEndlessRevard),
                           At(kLeft, place, kItemSize));
}

SliderSeparator& BuildSeparator(SceneObject& content, const BattlePassItem& item) {
    SceneObject& object = Group(content, "Separator", At(kLeft, {}, {})).Object();
    Shape(object, "pill", At({0, 38}, {8, 32}), theme::kInk);
    ui::Image& mark = Shape(object, "pill", Sized({8, 24}), theme::kMuted);
    // Leaves room for the badge. It is 92 high and reaches 46 below the middle, and a score 32
    // high centred at -62 starts right there; without a badge the score can sit closer to the
    // mark.
    const float below = item.EndsWithLeagueMark() ? -62.0F : -40.0F;
    ui::Text& score = Label(object, "", At({0, below}, {120, 32}), {.size = 27});
    if (item.EndsWithLeagueMark()) {
        // Returned as a SliderSeparator, so the caller handles both kinds alike. The badge is
        // built without an animator.
        return object.Add<LeagueView>(mark, score,
                                      BuildLeagueBadge(object, Sized({92, 92}), false));
    }
    return object.Add<SliderSeparator>(mark, score);
}

// Fills in the links for the bar, its fill, the cup text and the marker. `content` is passed on
// its own, but is the same rectangle that the links already hold.
void BuildBar(ui::RectTransform& content, BattlePassView::Links& links) {
    // Starts with no width. The pivot on the left edge keeps its start at kBarStart when the bar
    // is given its length.
    const ui::Image& bar =
        Shape(content, "pill", At(kLeft, kBarStart, {0, 40}).WithPivot(kLeft), theme::kInk);
    links.bar = bar.Rectangle();
    Shape(bar, "pill", Stretch(4), theme::kSlate);
    // The height of 32 and the offset of 4 match the slate inset: 40 - 2 * 4 = 32.
    links.fill = Shape(bar, "bar", Dock(kLeft, {4, 0}, {0, 32}), theme::kYellow).Rectangle();

    // A group without size at the start of the bar. The chevron and the cup pill hang below it, so
    // moving the group along the bar moves both.
    ui::RectTransform& marker = Group(content, "Marker", At(kLeft, kBarStart, {}));
    Icon(marker, "chevron_up", At({0, -92}, {34, 34}));
    links.playerCupText = Pill(marker, "cup", "0", At({6, -130}, {124, 46})).text;
    links.cupPlayerPanel = marker;
}

void BuildFocus(Parent body, ui::ScrollView& scroll, ui::RectTransform& marker, float arrowSpeed) {
    const ButtonParts parts =
        Button(body, "focus", At(kBottom, {0, 56}, {84, 76}), {.icon = "cup"});
    SceneObject& button = parts.button->Object();
    const ui::Image& arrow = Icon(button, "chevron_left", Sized({44, 44}));
    // The button starts hidden, so ContentFocus goes on the scroll area's object, which stays
    // active and can show the button again.
    button.SetActive(false);
    auto& focus = scroll.Object().Add<ContentFocus>(
        arrowSpeed, ContentFocus::Links{scroll, marker, button, arrow.Object()});
    parts.button->onClick.Add([&focus] { focus.SetPadding(); });
    ClickSound(*parts.button);
}

}  // namespace

TrackPanel BuildTrackPanel(SceneObject& canvas, const TrackPlan& plan) {
    const ContentNode tuning = Content::Load("tuning/track.json");
    TrackPanel panel{.root = Group(canvas, "Track").Object()};
    panel.root->SetActive(false);
    ui::Image& wallpaper = Wallpaper(panel.root);
    // Nothing of the menu shows through the track, so while it is open the menu is not drawn.
    wallpaper.Object().Add<ui::Cover>();
    ScrollPattern(wallpaper);
    panel.body = SafeArea(panel.root).Object();

    panel.scroll = ScrollArea(panel.body, "track-list", Stretch(), ui::Axis::Horizontal);
    // The endless item and the view must get the same width, or the endless item would not line up
    // with the end of the bar.
    const auto widthPartRect = tuning.Read<float>("widthPartRect");
    BattlePassView::Links links{
        .content = panel.scroll->Content(), .itemUIPanel = BuildItem, .separator = BuildSeparator};
    // Has to precede the creation of the view, which is given the links, and BuildFocus, which
    // reads the marker from them.
    BuildBar(*links.content, links);
    links.finalEndlessItem = BuildEndlessItem(links.content->Object(), plan, widthPartRect);
    panel.view = panel.root->Add<BattlePassView>(widthPartRect, links);
    BuildFocus(panel.body, *panel.scroll, *links.cupPlayerPanel,
               tuning.Read<float>("arrowAnimationSpeed"));

    const RibbonParts title = Ribbon(panel.body, "<sprite index=0> 荣耀之路",
                                     At(kTop, {0, -54}, {420, 84}), theme::kPurple);
    // The title's tag "sprite index=0" refers to the first entry of this list, so the cup has to
    // stay in front if more are added.
    title.text->SetSprites({IconSprite("cup")});
    panel.back = Button(panel.body, "close", Dock(kTopLeft, {20, -16}, {96, 72}),
                        {.tone = Tone::Red, .icon = "arrow_left"})
                     .button;
    ClickSound(*panel.back);
    return panel;
}

}  // namespace overcoat
