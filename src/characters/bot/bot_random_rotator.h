#pragma once

#include "platform/math/vector.h"

namespace overcoat {

class SceneObject;

/// Sways a running bot from side to side, by an amount and at a pace that keep drifting.
class BotRandomRotator {
public:
    /// Starts at a random phase.
    void Init();
    /// One frame of turning `bot` about the direction of its `velocity`.
    void RotateRandomly(SceneObject& bot, Vec3 velocity);

private:
    /// A value that eases towards a goal, which is drawn anew at intervals.
    struct Drift {
        float min = 0.0F;
        float max = 0.0F;
        float interval = 0.0F;  ///< Seconds.
        float value = 0.0F;
        float goal = 0.0F;
        float countdown = 0.0F;

        void Step();
    };

    Drift _angle{.min = 10.39F, .max = 44.5F, .interval = 0.5F};          ///< Degrees to each side.
    Drift _angleSinSpeed{.min = 0.0F, .max = 20.31F, .interval = 0.7F};   ///< Radians per second.
    Drift _angleOffset{.min = -10.25F, .max = 10.25F, .interval = 0.4F};  ///< Degrees.
    float _phase = 0.0F;                                                  ///< Radians.
};

}  // namespace overcoat
