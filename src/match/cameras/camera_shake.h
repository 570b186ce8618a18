#pragma once

#include "foundation/objects/singleton.h"
#include "platform/content/content_fields.h"

namespace overcoat {

/// Shakes its object about its parent's origin, so that the shake adds to whatever moves the
/// parent.
class CameraShake : public MonoSingleton<CameraShake> {
public:
    struct Motion {
        float amplitude = 0.16F;  ///< Units to each side.
        float frequency = 0.01F;  ///< New destinations a second.
        float speed = 60.0F;      ///< The share of the way to the destination covered a second.

        CONTENT_FIELDS(amplitude, frequency, speed)
    };

    struct Settings {
        Vec3 axis;             ///< The local axes that shake are not 0.
        Motion defaultMotion;  ///< Also that of a swim.

        OPTIONAL_CONTENT_FIELDS(axis, defaultMotion)
    };

    explicit CameraShake(const Settings& settings)
        : _settings(settings), _motion(settings.defaultMotion) {}

    static Ref<CameraShake> Shake() { return Instance(); }

    /// The three presets are ignored while a shake runs.
    void ShakeSmall();
    void ShakeMedium();
    void ShakeHard();
    /// Replaces a running shake. A duration of 0 seconds lasts until `StopShake`.
    void ShakeDefault(float duration);
    /// The same with the motion of the last shake.
    void StartShake(float duration);
    void StopShake() { _state = State::Returning; }

    void SetAxis(Vec3 axis) { _settings.axis = axis; }
    /// Of the default shake.
    void SetProperties(float amplitude, float frequency, float speed);

private:
    enum class State { Idle, Shaking, Returning };

    void OnAfterFrame() override;
    void ShakePreset(const Motion& motion, float duration);
    void PickDestination();
    void StepShake();
    void StepReturn();

    Settings _settings;
    Motion _motion;
    State _state = State::Idle;
    Vec3 _destinationPoint;
    float _time = 0.0F;       ///< Seconds since the destination was picked.
    float _shakeTime = 0.0F;  ///< Seconds left.
    bool _loop = false;
};

}  // namespace overcoat
