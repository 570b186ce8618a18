/*
 * While following is on, each frame draws the camera towards a point at an offset from the
 * followed object, turns it to its default rotation and moves the audio listener. A height
 * multiplier from a remote variable sets the offset and the shadow distance together.
 */
#include "match/cameras/camera_follow.h"

#include "platform/core/time.h"
#include "platform/render/render_settings.h"
#include "services/remote/remote_variable.h"

namespace overcoat {

namespace {

/// At a height multiplier of 0 and of 1.
constexpr float kMinShadowDistance = 52.0F;
constexpr float kMaxShadowDistance = 65.0F;
constexpr Vec3 kListenerOffset{14.4F, 24.6F, 0.0F};
constexpr float kTurnSpeed = 20.0F;
constexpr float kSnapDegrees = 0.01F;

/// One step of a critically damped spring that pulls no harder than `maxSpeed` needs.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float maxSpeed) {
    // `smoothTime` must be above 0, as it is a divisor here.
    const float stiffness = 2.0F / smoothTime;
    // At a `maxSpeed` of 10 and a `smoothTime` of 0.5 the lag counts as 5 at most, however far the
    // camera is.
    const Vec3 lag = ClampLength(from - to, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + lag * stiffness) * Time::Delta();
    const float decay = std::exp(-stiffness * Time::Delta());
    velocity = (velocity - drift * stiffness) * decay;
    // `from - lag` is the target itself, or a nearer point on the way when the lag was cut.
    return from - lag + (lag + drift) * decay;
}

}  // namespace

CameraFollow::CameraFollow(const Settings& settings, Ref<SceneObject> audioListener)
    : _settings(settings),
      _audioListener(std::move(audioListener)),
      _defaultOffset(settings.minOffset),
      _defaultShadowDistance(kMinShadowDistance) {}

CameraFollow::~CameraFollow() = default;

void CameraFollow::InitAFVariables() {
    _offsetFactor =
        std::make_unique<FloatQZ>(0.0F, "camera_height_multiplier", [this](float value) {
            Log::Info("{}", value);
            ApplyHeightMultiplier(value);
        });
}

Vec3 CameraFollow::GetCameraFollowPosition() const {
    return _followTransform->Position() + _defaultOffset;
}

void CameraFollow::OnFrame() {
    if (!_enableFollow) {
        return;
    }
    Object().SetPosition(SmoothDamp(Object().Position(), GetCameraFollowPosition(), _velocity,
                                    _settings.smoothTime, _settings.maxSpeed));
    TurnToDefault();
    // Set from the object and not from the camera, so the listener does not trail behind.
    _audioListener->SetPosition(_followTransform->Position() + kListenerOffset);
}

void CameraFollow::ApplyHeightMultiplier(float multiplier) {
    // Unclamped, so a multiplier of 1.5 goes past the maximum: the shadow distance becomes 71.5.
    _defaultOffset = LerpUnclamped(_settings.minOffset, _settings.maxOffset, multiplier);
    _defaultShadowDistance = LerpUnclamped(kMinShadowDistance, kMaxShadowDistance, multiplier);
    RenderSettings::Current().shadowDistance = _defaultShadowDistance;
}

void CameraFollow::TurnToDefault() {
    const Quat target = _settings.defaultRotation;
    const Quat rotation = Lerp(Object().Rotation(), target, Time::Delta() * kTurnSpeed);
    // Each step covers only part of the remaining angle, so the last hundredth of a degree is
    // closed at once.
    Object().SetRotation(Angle(rotation, target) < kSnapDegrees ? target : rotation);
}

}  // namespace overcoat
