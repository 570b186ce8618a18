#pragma once

#include "platform/math/quat.h"

namespace overcoat {

/// Plays the player's pour: heard while drops land, and higher while the gun swings.
class PistolSound {
public:
    void OnStartShoot();
    /// Every frame of pouring, with the gun's rotation in the world.
    void OnShoot(Quat rotation);
    void OnHitSomething() { _lastHitTime = 0.0F; }

private:
    Quat _lastRotation;
    float _lastHitTime = 0.0F;  ///< Seconds ago.
    float _defaultVolume = 0.0F;
    float _currentVolume = 0.0F;  ///< The share of the default.
};

}  // namespace overcoat
