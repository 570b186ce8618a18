/*
 * Wraps a bare position as an `ITargetable`, so that a walk to a point and a walk to a real target
 * can share one interface.
 */
#pragma once

#include "characters/targets/targetable.h"

namespace overcoat {

/// A place on the navigation mesh that a bot walks to.
class TargetPlatformPoint final : public ITargetable {
public:
    explicit TargetPlatformPoint(Vec3 position) : _position(position) {}

    TargetType GetTargetType() const override { return _targetType; }
    void InitTarget(TargetType targetType) override { _targetType = targetType; }
    Vec3 GetTargetPosition() const override { return _position; }
    Team GetTeam() const override { return Team::Neutral; }
    // A point faces nowhere: this is the zero vector, not a unit direction.
    Vec3 GetForward() const override { return {}; }
    bool CanBeTargetForTeam(Team /*team*/) const override { return true; }
    void TergetOfPlayer() override {}
    void UndoAsPlayerTarget() override {}
    SceneObject* GetTargetTransform() const override { return nullptr; }
    bool IsPriorityTarget() const override { return false; }

private:
    // `InitTarget` can replace the kind, while the position stays as constructed.
    TargetType _targetType = TargetType::RandomP;
    Vec3 _position;
};

}  // namespace overcoat
