#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace overcoat {

class CameraFollow;
class LevelPresentPoint;

/// The intro: flies the level camera along an arena's points, then glides in behind the player.
class LevelPresenter : public Component {
public:
    /// `shadowDistance` holds during the flight, when the whole arena is in view.
    LevelPresenter(float shadowDistance, Ref<CameraFollow> cameraFollow);

    void OnPresentDone(Action onPresentDone) { _onPresentDone = std::move(onPresentDone); }
    /// Puts the camera on the first of at least two points.
    void SetPresentPoints(std::vector<Ref<LevelPresentPoint>> points);
    void StartPresent();

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    void OnFrame() override;
    void BeginSegment(std::size_t endIndex);
    bool IsFinalGlide() const { return _endIndex == _points.size(); }
    void PlaceCamera(float progress);

    float _shadowDistance;
    float _defaultShadowDistance = 0.0F;
    Ref<CameraFollow> _cameraFollow;
    Action _onPresentDone;
    std::vector<Ref<LevelPresentPoint>> _points;
    std::size_t _endIndex = 0;
    Pose _start;
    Pose _end;
    float _time = 0.0F;             ///< 0..1.
    float _currentDuration = 0.0F;  ///< Seconds.
    bool _isPresent = false;
};

}  // namespace overcoat
