#pragma once

#include "characters/targets/targetable.h"
#include "platform/scene/component.h"

namespace overcoat {

/// What towers and turrets share as targets: a root that stands still, and an owner.
class Structure : public Component, public ITargetable {
public:
    Vec3 Position() const { return Object().Position(); }

    TargetType GetTargetType() const override { return _targetType; }
    void InitTarget(TargetType targetType) override { _targetType = targetType; }
    Vec3 GetTargetPosition() const override { return Position(); }
    Team GetTeam() const override { return _team; }
    Vec3 GetForward() const override { return Object().Forward(); }
    SceneObject* GetTargetTransform() const override { return &Object(); }

protected:
    explicit Structure(TargetType targetType) : _targetType(targetType) {}

    Team _team = Team::Neutral;

private:
    TargetType _targetType;
};

}  // namespace overcoat
