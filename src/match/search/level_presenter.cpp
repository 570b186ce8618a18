/*
 * Moves the camera's carrier object through a list of poses, one eased segment at a time, and ends
 * with a glide to the follow camera's pose. SetPresentPoints has to come before StartPresent,
 * because it sets up the first segment while StartPresent only restarts the clock and swaps the
 * shadow distance. OnFrame then carries a progress from 0 to 1 and, at 1, begins the next segment
 * or ends the flight.
 */
#include "match/search/level_presenter.h"

#include "foundation/math/tween.h"
#include "match/arena/level_present_point.h"
#include "match/cameras/camera_follow.h"
#include "platform/core/time.h"
#include "platform/render/render_settings.h"

namespace overcoat {
namespace {

constexpr float kGlideDuration = 3.0F;  ///< Seconds.

}  // namespace

LevelPresenter::LevelPresenter(float shadowDistance, Ref<CameraFollow> cameraFollow)
    : _shadowDistance(shadowDistance), _cameraFollow(std::move(cameraFollow)) {}

void LevelPresenter::SetPresentPoints(std::vector<Ref<LevelPresentPoint>> points) {
    _points = std::move(points);
    BeginSegment(1);
    PlaceCamera(0.0F);
}

void LevelPresenter::StartPresent() {
    _isPresent = true;
    _time = 0.0F;
    _defaultShadowDistance = _cameraFollow->DefaultShadowDistance();
    RenderSettings::Current().shadowDistance = _shadowDistance;
}

void LevelPresenter::OnFrame() {
    if (!_isPresent) {
        return;
    }
    // A duration of zero or less completes the segment in this frame instead of dividing by it.
    // With 2 seconds, a frame of 0.5 adds 0.25.
    _time = _currentDuration > 0.0F ? Clamp01(_time + Time::Delta() / _currentDuration) : 1.0F;
    PlaceCamera(FTween::InOutSine(_time));
    if (IsFinalGlide()) {
        RenderSettings::Current().shadowDistance =
            Lerp(_shadowDistance, _defaultShadowDistance, _time);
    }
    if (_time < 1.0F) {
        return;
    }
    if (IsFinalGlide()) {
        // Cleared before the action runs, so an action that starts the flight again is not undone.
        _isPresent = false;
        _onPresentDone();
    } else {
        BeginSegment(_endIndex + 1);
    }
}

// `endIndex` is at least 1, as the segment starts at the point before it. Three points give ends
// 1, 2 and 3, where 3 equals the size and so means the glide from the last point.
void LevelPresenter::BeginSegment(std::size_t endIndex) {
    _endIndex = endIndex;
    _time = 0.0F;
    const LevelPresentPoint& start = *_points.at(endIndex - 1);
    _start = {start.Position(), start.Rotation()};
    if (IsFinalGlide()) {
        // Read once as the glide begins; the target does not move along with the player
        // afterwards.
        _end = {_cameraFollow->GetCameraFollowPosition(), _cameraFollow->GetCameraFollowRotation()};
        _currentDuration = kGlideDuration;
    } else {
        const LevelPresentPoint& end = *_points.at(endIndex);
        _end = {end.Position(), end.Rotation()};
        _currentDuration = end.MoveDuration();
    }
}

void LevelPresenter::PlaceCamera(float progress) {
    SceneObject& carrier = _cameraFollow->Object();
    carrier.SetPosition(Lerp(_start.position, _end.position, progress));
    carrier.SetRotation(Lerp(_start.rotation, _end.rotation, progress));
}

}  // namespace overcoat
