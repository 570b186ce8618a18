#pragma once

#include "platform/scene/component.h"

namespace overcoat {

/// A waypoint of the camera's flight over an arena before the match.
class LevelPresentPoint : public Component {
public:
    explicit LevelPresentPoint(float moveDuration) : _moveDuration(moveDuration) {}

    Vec3 Position() const { return Object().Position(); }
    Quat Rotation() const { return Object().Rotation(); }
    /// The seconds that the flight takes from the previous point to this one.
    float MoveDuration() const { return _moveDuration; }

private:
    float _moveDuration;
};

}  // namespace overcoat
