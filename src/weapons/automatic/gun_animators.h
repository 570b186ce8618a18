#pragma once

#include <optional>

#include "platform/content/content_fields.h"
#include "platform/scene/scene_object.h"
#include "weapons/timing.h"

namespace overcoat {

/// Slides a gun into its firing pose, and rattles it there, back and forth along one axis of its
/// parent.
class FiringPose {
public:
    struct Settings {
        Vec3 shootPosition;
        float positionChangeDuration = 0.125F;  ///< Seconds.
        float shakeAmplitude = 0.1F;
        /// Radians a second; it kicks twice in a turn. A gun that paces its kicks to its shots
        /// has none.
        std::optional<float> shakeSpeed;
        bool shakesOnTheWay = false;  ///< Otherwise only once it is in the pose.
        CONTENT_FIELDS(shootPosition, positionChangeDuration, shakeAmplitude, shakeSpeed,
                       shakesOnTheWay)
    };

    /// `gun` rests at its parent's origin, and each kick moves it `kickAmplitude` along `kick`, a
    /// unit vector in its parent's axes.
    FiringPose(const Settings& settings, SceneObject& gun, Vec3 kick)
        : _settings(settings),
          _gun(gun),
          _kick(kick),
          _shakeSpeed(settings.shakeSpeed.value_or(0)) {}

    void Update(bool isFiring);
    void ToDefault();
    /// One kick for each shot, `frequency` seconds apart.
    void SetShootFrequency(float frequency);

private:
    Settings _settings;
    Ref<SceneObject> _gun;
    Vec3 _kick;
    float _shakeSpeed;     ///< Radians a second.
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
