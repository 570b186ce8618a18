/*
 * Adds the player's turn about the y axis and, while no finger holds the character, moves its
 * rotation a fraction of the way to the current default.
 */
#include "progression/menu/menu_character_rotator.h"

#include "platform/core/time.h"

namespace overcoat {
namespace {

constexpr float kReturnRate = 10.0F;  ///< Of the remaining turn, a second.

}  // namespace

void MenuCharacterRotator::OnRotate(float offset) {
    Object().SetLocalEulerAngles(Object().LocalEulerAngles() + Vec3{0.0F, offset, 0.0F});
}

void MenuCharacterRotator::OnFrame() {
    if (!_isRotateByPlayer) {
        // At 60 frames a second the fraction is 10 / 60, about 0.17 of what remains.
        Object().SetLocalRotation(
            Lerp(Object().LocalRotation(), _defaultRotation, Time::Delta() * kReturnRate));
    }
}

}  // namespace overcoat
