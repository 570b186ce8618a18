#pragma once

#include <cstdint>

#include "platform/content/content_fields.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace overcoat {

/// Moves its object as an upright capsule that slides along the solid colliders of the layers that
/// meet the object's own, and climbs steps and slopes. The capsule ignores the object's rotation
/// and scale, and is no collider itself. To place it, set the object's position.
class CharacterController : public Component {
public:
    struct Settings {
        Vec3 center{0.0F, 1.0F, 0.0F};
        float radius = 0.5F;
        float height = 2.0F;  ///< From tip to tip.
        float stepHeight =
            0.6F;  ///< The highest ledge that it rolls onto: at most half its radius.
        float slopeLimit = 50.0F;  ///< Degrees; what is steeper, and no step, is a wall.

        OPTIONAL_CONTENT_FIELDS(center, radius, height, stepHeight, slopeLimit)
    };

    explicit CharacterController(const Settings& settings) : _settings(settings) {}

    /// Changes the capsule; one that grows into something is pushed out at its next move.
    void Resize(Vec3 center, float radius, float height);
    float Height() const { return _settings.height; }

    /// Moves as far as collisions allow. There is no gravity but what the caller passes.
    void Move(Vec3 displacement);

    /// How far all the moves of this frame took it, per second; zero in a frame without any.
    Vec3 Velocity() const;
    /// Whether the last downward move ended on walkable ground.
    bool IsGrounded() const { return _grounded; }

private:
    Settings _settings;
    Vec3 _frameTravel;
    std::int64_t _travelFrame = -1;
    bool _grounded = false;
};

}  // namespace overcoat
