/*
 * Builds panels, dialogs and counters by nesting shapes, and returns references to the parts that
 * callers change later. `Dialog` combines the others: a root holds an optional dimmer and the
 * panel, and the panel holds the title bar, body and close button. Text sizes and insets in the
 * ribbon, pill and bar are shares of the height, which must be known when they are built.
 */
#include "scenes/ui/panels.h"

#include <utility>

#include "scenes/ui/buttons.h"
#include "scenes/ui/motion.h"

namespace overcoat::kit {
namespace {

constexpr float kTitleBarHeight = 76.0F;
constexpr float kDialogMargin = 24.0F;

ui::Image& Shielding(ui::Image& image) {
    // Returns the same image so that a builder can wrap its result in this call.
    image.Rectangle().SetPointerMode(ui::PointerMode::Block);
    return image;
}

ui::Text& AddTitle(ui::RectTransform& panel, const DialogLook& look) {
    constexpr float kIconSize = 44.0F;
    constexpr float kEndMargin = 56.0F;  // Clear of the close button, and of the icon.
    ui::Image& bar = Shape(panel, "title_bar", Band(kTop, -3, kTitleBarHeight - 12, 3));
    if (!look.icon.empty()) {
        Icon(bar, look.icon, At(kLeft, {40, 1}, {kIconSize, kIconSize}));
    }
    // The icon spans 18 to 62 of the bar, so the margin grows to 70. Both sides get it, which
    // keeps the title centred.
    const float margin = look.icon.empty() ? kEndMargin : kEndMargin + 14.0F;
    return Label(bar, look.title, Stretch({margin, 0, margin, 4}), {.size = theme::kHeadingText});
}

}  // namespace

ui::Image& Panel(Parent parent, const ui::Placement& place) {
    return Shielding(Shape(parent, "panel", place));
}

ui::Image& Dimmer(Parent parent) {
    return Shielding(Solid(parent, Stretch(), theme::kDim));
}

ui::Image& Wallpaper(Parent parent, Color color) {
    ui::Image& wall = Shielding(Solid(parent, Stretch(), color));
    Group(wall, "Pattern")
        .Object()
        .Add<ui::Image>(ui::Image::Settings{.sprite = ui::LoadSprite("ui/pattern"),
                                            .color = theme::kWhite.WithAlpha(0.08F),
                                            .tileSize = {256, 256}});
    return wall;
}

RibbonParts Ribbon(Parent parent, std::string text, const ui::Placement& place, Color color) {
    ui::Image& ribbon = Shape(parent, "ribbon", place, color);
    const float height = ribbon.Rectangle().Size().y;
    // The deeper bottom inset lifts the text: at a height of 100 the insets are 55, 2, 55 and 26,
    // so its middle sits 12 above the ribbon's.
    const ui::Insets front{height * 0.55F, height * 0.02F, height * 0.55F, height * 0.26F};
    return {ribbon, Label(ribbon, std::move(text), Stretch(front), {.size = height * 0.46F})};
}

DialogParts Dialog(Parent parent, std::string name, const DialogLook& look) {
    DialogParts parts{.root = Group(parent, std::move(name)).Object()};
    if (look.dimmed) {
        Dimmer(parts.root);
    }
    parts.panel = Panel(parts.root, Sized(look.size)).Rectangle();
    parts.title = AddTitle(*parts.panel, look);
    // The default 560 by 400 leaves a body of 512 by 300.
    parts.body = Group(parts.panel, "Body",
                       Stretch({kDialogMargin, kTitleBarHeight, kDialogMargin, kDialogMargin}));
    if (!look.closeName.empty()) {
        parts.close = CloseButton(parts.panel, look.closeName).button;
    }
    if (look.popsIn) {
        // On the panel, not the root, so its contents grow with it while the dimmer covers
        // everything from the start.
        parts.panel->Object().Add<PopIn>();
    }
    return parts;
}

PillParts Pill(Parent parent, std::string_view icon, std::string text, const ui::Placement& place) {
    ui::Image& pill = Shape(parent, "pill", place, theme::kInk.WithAlpha(0.85F));
    const float height = pill.Rectangle().Size().y;
    // The icon is larger than the pill: at a height of 40 it is 52 wide and spans -12 to 40, just
    // where the text begins.
    return {pill, Icon(pill, icon, At(kLeft, {height * 0.35F, 0}, Vec2::One() * (height * 1.3F))),
            Label(pill, std::move(text), Stretch({height, 0, height * 0.35F, 0}),
                  {.size = height * 0.62F})};
}

BarParts ProgressBar(Parent parent, const ui::Placement& place, Color color) {
    ui::Image& track = Shape(parent, "pill", place, theme::kInk);
    ui::Image& inside = Shape(track, "pill", Stretch(3), theme::kSlate.Shaded(0.8F));
    // The fill's parent is the inner pill, so offsets on it are measured within the rim of 3. The
    // text hangs on the track and does not change with the fill.
    return {track, Shape(inside, "bar", Stretch(), color),
            Label(track, "", Stretch(), {.size = track.Rectangle().Size().y * 0.68F})};
}

}  // namespace overcoat::kit
