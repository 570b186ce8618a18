#pragma once

#include "platform/scene/component.h"

namespace overcoat {

/// A place of an arena that roaming bots walk to.
class MovePoint : public Component {
public:
    explicit MovePoint(float radius) : _radius(radius) {}

    /// How far away the navigation mesh may be.
    float Radius() const { return _radius; }
    Vec3 Position() const { return Object().Position(); }

private:
    float _radius;
};

}  // namespace overcoat
