/*
 * Runs a stream's flight once a frame: UpdatePositions copies the units into the job, schedules it
 * and passes its drops and handle on to the tube, and ForceComplete writes the results back to the
 * objects. Those positions are the input of the next frame.
 */
#include "paint/stream/paint_move_system.h"

#include "paint/stream/jobs_handler.h"
#include "paint/stream/mesh_pour_paint.h"
#include "paint/stream/paint_unit.h"
#include "paint/stream/units_list.h"
#include "platform/core/time.h"

namespace overcoat {

namespace {

constexpr float kSnapDistance = 0.1F;

}  // namespace

void PaintMoveSystem::Init(UnitsList& unitsList, MeshPourPaint& paintPour, SceneObject& gun) {
    _unitsList = unitsList;
    _paintPour = paintPour;
    _gun = gun;
}

void PaintMoveSystem::ResetAming() {
    _isAming = false;
    _currentDistance = 0.0F;
}

// The result lasts only while aiming is on, since CalculateDistance otherwise puts flyDistance
// back.
void PaintMoveSystem::SetDistanceToAim(float distance) {
    _targetDistance = Clamp(distance, _settings.minDistance, _settings.maxDistance);
}

void PaintMoveSystem::UpdatePositions() {
    _job.drops.clear();
    _movedUnits.clear();
    for (int index = 0; index < _unitsList->Count(); ++index) {
        PaintUnit& unit = _unitsList->GetUnit(index);
        _job.drops.push_back({unit.Object().Position(), unit.FlyTime(), unit.MaxScale()});
        // Kept at the same index as its drop, so ForceComplete can match the two even if the units
        // list has changed since.
        _movedUnits.emplace_back(unit);
    }

    CalculateDistance();
    _job.gunPosition = _gun->Position();
    _job.gunRotation = _gun->Rotation();
    _job.flyDistance = _currentDistance;
    _job.springAmount = _settings.springAmount;
    _job.deltaTime = Time::Delta();
    _job.startScale = _settings.startScale;

    _jobHandle = _job.Schedule();
    JobsHandler::Handler().AddMoveHandle(*this);
    _paintPour->UpdatePoints(_job.drops, _jobHandle);
}

void PaintMoveSystem::ForceComplete() {
    _jobHandle.Complete();
    for (std::size_t index = 0; index < _movedUnits.size(); ++index) {
        _movedUnits[index]->Object().SetPosition(_job.drops[index].position);
    }
}

void PaintMoveSystem::CalculateDistance() {
    if (!_isAming) {
        _targetDistance = _settings.flyDistance;
    }
    // Closes a share of the gap each frame. With the default speed of 17 and a frame of 1/60 s
    // that is 28%, so a stream growing from 0 to 9 gets to 2.55 and then to 4.38. Such steps get
    // ever smaller near the target, hence the snap below.
    _currentDistance =
        Lerp(_currentDistance, _targetDistance, Time::Delta() * _settings.aimingSpeed);
    if (std::abs(_currentDistance - _targetDistance) < kSnapDistance) {
        _currentDistance = _targetDistance;
    }
}

}  // namespace overcoat
