/*
 * Steps through child objects by showing one at a time, with the frame number taken from
 * accumulated time.
 */
#include "paint/effects/frame_mesh_animator.h"

#include "platform/core/time.h"

namespace overcoat {

void FrameMeshAnimator::Play() {
    Object().Child(_activeIndex).SetActive(true);
    _isPlaying = true;
}

void FrameMeshAnimator::OnPhysicsStep() {
    if (_isPlaying) {
        _charge += Time::Delta() * _settings.speed;
        ActivateFrame(FloorToInt(_charge));
    }
}

void FrameMeshAnimator::ActivateFrame(int frame) {
    Object().Child(_activeIndex).SetActive(false);
    _activeIndex = frame;
    // With three children, frame 3 wraps to child 0, which stays visible only if the animation
    // loops.
    if (frame >= Object().ChildCount()) {
        _charge = 0.0F;
        _activeIndex = 0;
        _isPlaying = _settings.isLoop;
    }
    Object().Child(_activeIndex).SetActive(_isPlaying);
}

}  // namespace overcoat
