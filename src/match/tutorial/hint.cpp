/*
 * Keeps a sign turned in line with the camera and moves its scale towards what Enable() asked for.
 */
#include "match/tutorial/hint.h"

#include "foundation/math/tween.h"
#include "match/cameras/cameras_controller.h"
#include "platform/core/time.h"

namespace overcoat {
namespace {

constexpr float kScaleSpeed = 4.0F;  ///< Per second.

}  // namespace

void Hint::OnCreate() {
    _cameraTransform = CamerasController::Cameras()->GetLevelCameraTransform();
    Object().SetUniformScale(0.0F);
}

void Hint::OnFrame() {
    Object().SetForward(Object().Position() - _cameraTransform->Position());
    if (_scale != _targetScale) {
        // Progress is linear and eased only when written to the object, so a reversal goes on from
        // where it was.
        _scale = MoveTowards(_scale, _targetScale, Time::UnscaledDelta() * kScaleSpeed);
        Object().SetUniformScale(FTween::InOutSine(_scale));
    }
}

}  // namespace overcoat
