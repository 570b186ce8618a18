#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/scene_object.h"
#include "weapons/timing.h"

namespace overcoat {

/// Slides a gun into its firing pose, and rattles it there.
class FiringPose {
public:
    struct Settings {
        Vec3 shootPosition;
        float positionChangeDuration = 0.125F;  ///< Seconds.
        float shakeAmplitude = 0.1F;
        float shakeSpeed = 30.0F;     ///< Radians a second; it kicks twice in a turn.
        bool shakesOnTheWay = false;  ///< Otherwise only once it is in the pose.
        CONTENT_FIELDS(shootPosition, positionChangeDuration, shakeAmplitude, shakeSpeed,
                       shakesOnTheWay)
    };

    /// `gun` rests at its parent's origin.
    FiringPose(const Settings& settings, SceneObject& gun) : _settings(settings), _gun(gun) {}

    void Update(bool isFiring);
    void ToDefault();

private:
    Settings _settings;
    Ref<SceneObject> _gun;
    float _amount = 0.0F;  ///< 0 at rest and 1 in the pose.
    Oscillator _shake;
};

/// Spins the machine gun's barrels up and down.
class Rotor {
public:
    /// `speed` is in degrees a second.
    Rotor(float speed, SceneObject& rotor) : _speed(speed), _rotor(rotor) {}

    void Update(bool isFiring);
    void ToDefault();

private:
    void Show() const;

    float _speed;
    Ref<SceneObject> _rotor;
    float _speedFactor = 0.0F;
    float _angle = 0.0F;
};

}  // namespace overcoat
