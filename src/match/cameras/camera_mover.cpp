/*
 * Slides the object from one local position to another: `Move` restarts a clock from 0 to 1,
 * `OnFrame` advances it, and at 1 the position is left alone.
 */
#include "match/cameras/camera_mover.h"

#include "foundation/math/tween.h"
#include "platform/core/time.h"

namespace overcoat {

void CameraMover::OnCreate() {
    Object().SetLocalPosition(_settings.defaultPosition);
}

void CameraMover::OnFrame() {
    if (_time < 1.0F) {
        _time = std::min(_time + Time::Delta() / _settings.moveDuration, 1.0F);
        Object().SetLocalPosition(Lerp(_startPos, _targetPos, FTween::InOutSine(_time)));
    }
}

void CameraMover::Move(Vec3 from, Vec3 to) {
    _startPos = from;
    _targetPos = to;
    _time = 0.0F;
}

}  // namespace overcoat
