#pragma once

#include "paint/colors/liquid.h"

namespace overcoat {

/// Lets the paint in a character's head swing when the character starts, stops or turns.
class HeadSlosh final : public Liquid {
private:
    void OnEnable() override;
    void OnAfterFrame() override;

    Vec3 _lastPosition;
    Vec3 _lastVelocity;
    Vec3 _slope;
    Vec3 _slopeSpeed;
};

}  // namespace overcoat
