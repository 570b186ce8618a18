#pragma once

#include "platform/scene/component.h"

namespace overcoat {

/// A character's place, and how far it moved over the ground in the last frame.
class CharacterTransform : public Component {
public:
    Vec3 Position() const { return Object().Position(); }
    Vec3 Forvard() const { return Object().Forward(); }
    Quat Rotation() const { return Object().Rotation(); }
    void SetPosition(Vec3 position) { Object().SetPosition(position); }
    /// Without collisions.
    void AddPosition(Vec3 direction) { SetPosition(Position() + direction); }
    void SetRotation(Quat rotation) { Object().SetRotation(rotation); }
    void SetScale(Vec3 scale) { Object().SetLocalScale(scale); }

    /// Ten times the last frame's horizontal movement: a measure per frame, not per second.
    Vec3 Velocity() const { return _velocity; }
    float Magnitude() const { return _velocity.Length(); }

private:
    void OnCreate() override;
    void OnFrame() override;

    Vec3 _velocity;
    Vec3 _previousPosition;
};

}  // namespace overcoat
