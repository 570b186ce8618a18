/*
 * A shake draws its object towards a random destination, replaced at intervals, after each frame
 * until its time runs out or `StopShake` is called. The object then eases back to its parent's
 * origin and rests there. `_state` decides which of the two steps runs.
 */
#include "match/cameras/camera_shake.h"

#include "platform/core/time.h"
#include "platform/math/random.h"

namespace overcoat {

namespace {

constexpr CameraShake::Motion kTremble{.amplitude = 0.15F, .frequency = 27.2F, .speed = 30.2F};
constexpr CameraShake::Motion kJolt{.amplitude = 1.0F, .frequency = 15.0F, .speed = 12.0F};
constexpr float kSmallSeconds = 0.1F;
constexpr float kMediumSeconds = 0.2F;
constexpr float kHardSeconds = 0.4F;
constexpr float kReturnSpeed = 15.0F;
constexpr float kRestDistance = 0.01F;

}  // namespace

void CameraShake::ShakeSmall() {
    ShakePreset(kTremble, kSmallSeconds);
}

void CameraShake::ShakeMedium() {
    ShakePreset(kJolt, kMediumSeconds);
}

void CameraShake::ShakeHard() {
    ShakePreset(kJolt, kHardSeconds);
}

void CameraShake::ShakeDefault(float duration) {
    _motion = _settings.defaultMotion;
    StartShake(duration);
}

void CameraShake::StartShake(float duration) {
    // The time left of an endless shake still falls below 0, but `StepShake` then ignores it.
    _loop = duration == 0.0F;
    _shakeTime = duration;
    _state = State::Shaking;
    PickDestination();
}

// A running shake keeps its motion; `ShakeDefault` copies these values when next called.
void CameraShake::SetProperties(float amplitude, float frequency, float speed) {
    _settings.defaultMotion = {amplitude, frequency, speed};
}

void CameraShake::ShakePreset(const Motion& motion, float duration) {
    // Only a running shake blocks a preset: one that comes during the return starts from wherever
    // the object is.
    if (_state != State::Shaking) {
        _motion = motion;
        StartShake(duration);
    }
}

void CameraShake::PickDestination() {
    const auto offset = [this](float axis) {
        return axis != 0.0F ? Random::Range(-_motion.amplitude, _motion.amplitude) : 0.0F;
    };
    const Vec3 axis = _settings.axis;
    _destinationPoint = {offset(axis.x), offset(axis.y), offset(axis.z)};
    _time = 0.0F;
}

void CameraShake::OnAfterFrame() {
    if (_state == State::Shaking) {
        StepShake();
    }
    // Not an `else`, so a shake that ends in `StepShake` begins its return in the same frame.
    if (_state == State::Returning) {
        StepReturn();
    }
}

void CameraShake::StepShake() {
    _time += Time::Delta();
    Object().SetLocalPosition(
        Lerp(Object().LocalPosition(), _destinationPoint, Time::Delta() * _motion.speed));
    // At a frequency of 15 a destination is kept until more than 1/15 of a second, about 0.067,
    // has passed.
    if (_time * _motion.frequency > 1.0F) {
        PickDestination();
    }
    _shakeTime -= Time::Delta();
    if (!_loop && _shakeTime <= 0.0F) {
        StopShake();
    }
}

void CameraShake::StepReturn() {
    Vec3 position = Lerp(Object().LocalPosition(), Vec3{}, Time::Delta() * kReturnSpeed);
    // Easing alone would only creep towards the origin, so the last stretch is a snap.
    if (position.Length() < kRestDistance) {
        position = {};
        _state = State::Idle;
    }
    Object().SetLocalPosition(position);
}

}  // namespace overcoat
