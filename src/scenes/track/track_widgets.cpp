/*
 * Builds the pieces that the track's panels share: a league badge, a progress bar with a second,
 * paler fill, a streak of light and a card. The card is put together from the bar and the streak.
 * Pictures and texts are left empty for the owner of the returned links to fill.
 */
#include "scenes/track/track_widgets.h"

#include "platform/animation/animator.h"
#include "platform/content/content.h"
#include "progression/track/rewards/card.h"
#include "scenes/ui/kit.h"

namespace overcoat {

using namespace kit;

LeagueBadge BuildLeagueBadge(Parent parent, const ui::Placement& place, bool animated) {
    ui::Image& image = Picture(parent, nullptr, place);
    // The text is sized from the height the picture really got, so the badge scales as a whole: a
    // side of 92 gives text of 92 * 0.36 = 33.
    const float side = image.Rectangle().Size().y;
    LeagueBadge badge{
        image, Label(image, "", Sized({side, side}), {.size = side * 0.36F, .outline = 0.14F})};
    if (animated) {
        badge.animator = image.Object().Add<Animator>("league_badge");
    }
    return badge;
}

ShadowedBar BuildShadowedBar(Parent parent, const ui::Placement& place) {
    const BarParts bar = ProgressBar(parent, place, Lerp(theme::kYellow, theme::kWhite, 0.65F));
    // The bar's own fill becomes the shadow, and this second one is added beside it under the same
    // parent. As the later sibling it is drawn on top.
    ui::Image& fill = Shape(*bar.fill->Object().Parent(), "bar", Stretch(), theme::kYellow);
    fill.SetFillAmount(0.0F);
    bar.fill->SetFillAmount(0.0F);
    return {fill, bar.fill, bar.text};
}

// The window's mask cuts the streak, and the scaled rail sets the unit in which the returned
// object moves: with a scale of 0.6, a shift of 10 is 6 canvas units.
SceneObject& BuildShine(Parent parent, float inset, float scale) {
    ui::RectTransform& window = Group(parent, "ShineWindow", Stretch(inset));
    window.Object().Add<ui::Mask>();
    SceneObject& rail = Group(window, "Rail", Sized({})).Object();
    rail.SetUniformScale(scale);
    SceneObject& shine = Group(rail, "Shine", Sized({})).Object();
    // Divides by the scale to cancel the rail's. For a window 100 high and a scale of 0.6 the
    // streak is 26.7 by 216.7 here and 16 by 130 on the canvas, tall enough to cross the window
    // when tilted.
    const Vec2 size = Vec2{0.16F, 1.3F} * (window.Size().y / scale);
    // The tilt is on the child, so the returned object keeps straight axes to move along.
    Solid(shine, Sized(size), theme::kWhite.WithAlpha(0.4F))
        .Object()
        .SetLocalEulerAngles({0, 0, -20});
    return shine;
}

BattlePassSpace::Card& BuildTrackCard(SceneObject& object) {
    BattlePassSpace::Card::Links links;
    SceneObject& body = Group(object, "Body").Object();
    links.body = body;
    Shape(body, "card", Stretch(), theme::kSlate);
    links.selectedImage = Shape(body, "card", Stretch(), theme::kYellow).Object();

    // Starts 10 from the top and is 138 high, which leaves 226 - 148 = 78 below it: the bar takes
    // 16 to 44 and the level text 46 to 76.
    ui::Image& window = Shape(body, "rounded", Band(kTop, -10, 138, 10));
    links.window = window;
    Shape(window, "glow", At({0, -12}, {130, 110}), theme::kWhite.WithAlpha(0.75F));
    links.itemImage = Picture(window, nullptr, At({0, -14}, {122, 92}));
    links.nameText = Label(window, "", Band(kTop, -4, 28, 4), {.size = 22});
    links.shinePanel = BuildShine(window, 4, 0.6F);
    links.cardLevel = Label(body, "", Band(kBottom, 46, 30, 10), {.size = 21});

    const ShadowedBar bar = BuildShadowedBar(body, Band(kBottom, 16, 28, 10));
    links.progress = {bar.fill, bar.text, theme::kYellow, theme::kGreen};
    links.fillImagePreview = bar.shadow;
    links.cardText =
        Label(body, "", At(kTop, {0, 20}, {140, 48}), {.size = 44, .color = theme::kGreen});
    return object.Add<BattlePassSpace::Card>(
        Content::Load("tuning/track.json").Read<BattlePassSpace::Card::Settings>("card"), links);
}

}  // namespace overcoat
