/*
 * Builds a framed bar from two fills in the same place and adds the HealthController that gets
 * both, with settings read from the debug tuning file.
 */
#include "scenes/menu/debug_health_bar.h"

#include "characters/model/health_controller.h"
#include "platform/content/content.h"

namespace overcoat {

using namespace kit;

void BuildDebugHealthBar(Parent parent, const ui::Placement& place) {
    constexpr float kFrame = 3.0F;  ///< Canvas units.
    ui::Image& frame = Shape(parent, "pill", place, theme::kInk);
    frame.Object().SetName("HealthBar");
    // Both fills are inset by kFrame: a place of 170 by 22 leaves 164 by 16.
    ui::Image& trail = Shape(frame, "pill", Stretch(kFrame));
    ui::Image& health = Shape(frame, "pill", Stretch(kFrame));
    frame.Object().Add<HealthController>(
        Content::Load("tuning/debug.json").Read<HealthController::Settings>("healthBar"),
        HealthController::Links{health, trail});
}

}  // namespace overcoat
