/*
 * Places the drag area for the menu or the shop and turns pointer events into start, stop and
 * rotate calls on the rotator.
 */
#include "characters/controls/character_rotation_field.h"

#include "progression/menu/menu_character_rotator.h"

namespace overcoat {

namespace {

constexpr Vec2 kShopPosition{-311.0F, 0.0F};
constexpr float kPixelsPerDegree = -1.5F;

}  // namespace

void CharacterRotationField::SetMenuPosition() {
    Rectangle().SetAnchoredPosition({});
}

void CharacterRotationField::SetShopPosition() {
    Rectangle().SetAnchoredPosition(kShopPosition);
}

void CharacterRotationField::OnPointerDown(const ui::PointerEvent& /*event*/) {
    _rotator->OnStartRotate();
}

void CharacterRotationField::OnPointerUp(const ui::PointerEvent& /*event*/) {
    _rotator->OnStopRotate();
}

void CharacterRotationField::OnDrag(const ui::PointerEvent& event) {
    // The negative divisor reverses the direction: a drag of 30 to the right passes -20 to the
    // rotator.
    _rotator->OnRotate(event.delta.x / kPixelsPerDegree);
}

}  // namespace overcoat
