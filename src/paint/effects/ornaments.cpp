/*
 * Small components that work each frame: one turns its object, one drives the shape of its
 * children's boxes from a curve, and one starts a clip.
 */
#include "paint/effects/ornaments.h"

#include "foundation/effects/extend_box.h"
#include "platform/animation/animator.h"
#include "platform/core/time.h"

namespace overcoat {

void RotationAndScalingAnimation::OnFrame() {
    Object().Rotate(Vec3::Up() * (Time::Delta() * _speedRotation));
}

void ShapeTransmutation::OnCreate() {
    for (const SceneObject* child : Object().Children()) {
        if (auto* box = child->Find<ExtendBox>()) {
            _extendBoxes.emplace_back(box);
        }
    }
}

void ShapeTransmutation::OnFrame() {
    float value = _settings.terraform;
    if (_isAnimation) {
        _time += Time::Delta() * _settings.speed;
        // A curve value of 0.25 gives the boxes 0.75.
        value = std::abs(1.0F - _settings.animationCurve.Evaluate(_time));
        // This frame still uses the curve's value; from the next one on, the boxes get `terraform`
        // again.
        if (_time >= 1.0F) {
            _isAnimation = false;
            _time = 0.0F;
        }
    }
    for (const Ref<ExtendBox>& box : _extendBoxes) {
        box->ChangeShapeOnValue(value);
    }
}

void AlembicObject::Play() {
    _playable->Play(_clip);
}

void AlembicObject::OnFrame() {
    if (_playClip) {
        _playClip = false;
        Play();
    }
}

}  // namespace overcoat
