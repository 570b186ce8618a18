#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/scene_object.h"

namespace overcoat {

/// Dips the roller's arm to the ground, and spins its cylinder by the way that it travels.
class RollerRotator {
public:
    struct Settings {
        float rollerRadius = 0.5F;
        float rotateSpeed = 90.0F;  ///< Degrees for each unit travelled.
        CONTENT_FIELDS(rollerRadius, rotateSpeed)
    };

    struct Links {
        Ref<SceneObject> rayPoint;  ///< The ground is sought under it.
        Ref<SceneObject> arm;
        Ref<SceneObject> cylinder;
    };

    RollerRotator(const Settings& settings, const Links& links);

    /// The arm's slope in degrees.
    float Angle() const { return _currentAngle; }
    void StartRotate();
    void CalculateAngle();
    /// `forward` is the way in which travel spins the cylinder forward.
    void Rotate(Vec3 forward);

private:
    Settings _settings;
    Links _links;
    float _armLength;
    float _currentAngle = 0.0F;
    float _spin = 0.0F;  ///< Degrees.
    Vec3 _previousPosition;
};

}  // namespace overcoat
