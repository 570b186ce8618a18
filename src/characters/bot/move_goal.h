#pragma once

#include <memory>

#include "characters/targets/target_platform_point.h"
#include "platform/core/ref.h"

namespace overcoat {

/// Where a bot walks: a tower or turret of the scene, or a point that the goal itself keeps alive.
class MoveGoal {
public:
    MoveGoal() = default;
    /// Empty for null.
    explicit MoveGoal(ITargetable* target) : _target(target) {}
    explicit MoveGoal(Vec3 position)
        : _point(std::make_shared<TargetPlatformPoint>(position)), _target(_point.get()) {}

    ITargetable* Get() const { return _target.Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const MoveGoal& other) const { return Get() == other.Get(); }

private:
    std::shared_ptr<TargetPlatformPoint> _point;
    Ref<ITargetable> _target;
};

}  // namespace overcoat
