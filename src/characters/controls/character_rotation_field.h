/*
 * Declares a UI element that receives both presses and drags and relays them to a rotator supplied
 * at construction, with two preset places for its rectangle.
 */
#pragma once

#include "platform/ui/pointer/handlers.h"
#include "platform/ui/rect_transform.h"

namespace overcoat {

// A declaration is enough here, since the header only stores a reference; the source file includes
// the full type for its calls.
class MenuCharacterRotator;

/// The area over the menu's character in which a finger turns it.
class CharacterRotationField final : public ui::Element,
                                     public ui::PressHandler,
                                     public ui::DragHandler {
public:
    explicit CharacterRotationField(Ref<MenuCharacterRotator> rotator) : _rotator(rotator) {}

    void SetMenuPosition();
    void SetShopPosition();

    void OnPointerDown(const ui::PointerEvent& event) override;
    void OnPointerUp(const ui::PointerEvent& event) override;
    void OnDrag(const ui::PointerEvent& event) override;

private:
    Ref<MenuCharacterRotator> _rotator;
};

}  // namespace overcoat
