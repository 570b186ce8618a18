/*
 * Builds small loot controls from the shared kit and attaches the components that animate them or
 * switch their look.
 */
#include "scenes/loot/loot_widgets.h"

#include "platform/animation/animator.h"

namespace overcoat {

using namespace kit;

// The bar starts out yellow, and the same yellow is handed on with green as its second colour.
CardProgressBar BuildCardProgressBar(Parent parent, const ui::Placement& place) {
    const BarParts bar = ProgressBar(parent, place, theme::kYellow);
    return {bar.fill, bar.text, theme::kYellow, theme::kGreen};
}

ui::Image& BuildRays(Parent parent, const ui::Placement& place, Color color) {
    ui::Image& rays = Shape(parent, "rays", place, color);
    rays.Object().Add<Animator>("rays");
    return rays;
}

AdvertButton BuildAdvertButton(Parent parent, std::string name, const ui::Placement& place,
                               std::string caption) {
    const ButtonParts parts =
        Button(parent, std::move(name), place,
               {.tone = Tone::Green, .icon = "video", .caption = std::move(caption)});
    // The spinner shares the button's face with the icon and the caption.
    const ui::Image& spinner = Icon(parts.face, "spinner", Sized({44, 44}));
    auto& look = parts.button->Object().Add<AdvertWaitLook>(AdvertWaitLook::Links{
        spinner.Object(), {parts.face, parts.icon, parts.caption}, parts.button});
    // All the parts have just been created side by side, so the look is set at once to the state
    // in which an advert isn't being waited for.
    look.SetWaiting(false);
    return {parts.button, look};
}

SceneObject& BuildSocket(Parent parent, const ui::Placement& place) {
    return Group(parent, "Socket", place).Object();
}

}  // namespace overcoat
