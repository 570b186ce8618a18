#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

/// Makes its object sway about the world's upright after it has moved or tilted.
class WobbleHead final : public Component {
public:
    struct Settings {
        float maxWobble = 0.03F;   ///< The most degrees of sway that one frame adds.
        float wobbleSpeed = 1.0F;  ///< Swings per second.
        float recovery = 1.0F;     ///< The share of the sway lost per second.
        CONTENT_FIELDS(maxWobble, wobbleSpeed, recovery)
    };

    explicit WobbleHead(const Settings& settings) : _settings(settings) {}

private:
    void OnFrame() override;

    /// What one frame's tilt, in degrees, and speed add to the sway.
    float Kick(float tilt, float speed) const;

    Settings _settings;
    float _time = 0.5F;
    Vec3 _lastPosition;
    Vec3 _lastAngles;
    float _swayX = 0.0F;  ///< Degrees at the height of a swing.
    float _swayZ = 0.0F;
};

}  // namespace overcoat
