#pragma once

#include "platform/core/ref.h"
#include "platform/math/vector.h"

namespace overcoat {

/// Tells the player's weapon what the fight stick does.
class IWeaponInputHandler : public Referable {
public:
    /// Joins and leaves `WeaponInputSystem`.
    void Enable();
    void Disable();

    virtual void OnStartDrag() = 0;
    /// Every frame of a drag, the first included, with the stick's deflection.
    virtual void OnDrag(Vec2 /*offset*/) {}
    virtual void OnStopDrag() {}
};

}  // namespace overcoat
