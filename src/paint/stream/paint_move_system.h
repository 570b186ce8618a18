#pragma once

#include <vector>

#include "paint/stream/position_update_job.h"
#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

class MeshPourPaint;
class PaintUnit;
class UnitsList;

/// Moves the drops of one stream with a job, and lets the stream grow to its length.
class PaintMoveSystem : public Component {
public:
    struct Settings {
        float flyDistance = 9.0F;  ///< How far a drop would get if no floor stopped it.
        float springAmount = 5.72F;
        float startScale = 0.4F;   ///< The stream's width at the barrel.
        float minDistance = 6.0F;  ///< The limits of `SetDistanceToAim`.
        float maxDistance = 12.0F;
        float aimingSpeed = 17.0F;  ///< The share of a change of length made a second.

        OPTIONAL_CONTENT_FIELDS(flyDistance, springAmount, startScale, minDistance, maxDistance,
                                aimingSpeed)
    };

    explicit PaintMoveSystem(const Settings& settings)
        : _settings(settings), _targetDistance(settings.flyDistance) {}

    void Init(UnitsList& unitsList, MeshPourPaint& paintPour, SceneObject& gun);

    /// While this is on, the stream keeps the length given to `SetDistanceToAim`.
    void EnableAiming(bool enable) { _isAming = enable; }
    /// Makes the stream grow from the barrel again.
    void ResetAming();
    void SetDistanceToAim(float distance);
    void SetDistance(float distance) { _settings.flyDistance = distance; }

    /// Schedules this frame's flight and, behind it, the tube. `JobsHandler` completes both.
    void UpdatePositions();
    /// Waits for the flight, and puts the drops in their new places.
    void ForceComplete();

private:
    void CalculateDistance();

    Settings _settings;
    Ref<UnitsList> _unitsList;
    Ref<MeshPourPaint> _paintPour;
    Ref<SceneObject> _gun;
    std::vector<Ref<PaintUnit>> _movedUnits;  ///< One for each drop of the job.
    PositionUpdateJob _job;
    JobHandle _jobHandle;
    bool _isAming = false;
    float _targetDistance;
    float _currentDistance = 0.0F;
};

}  // namespace overcoat
