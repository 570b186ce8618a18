#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/mat4.h"

namespace overcoat {

class SceneObject;

/// The place of a scene object in space and in the tree. Names without "Local" are in world space.
class Transform {
public:
    /// Null for an object at the top of the scene.
    SceneObject* Parent() const { return _parent; }
    /// Take a copy before a loop that adds, moves or reorders children.
    const std::vector<SceneObject*>& Children() const { return _children; }

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetUniformScale(float scale) { SetLocalScale(Vec3::All(scale)); }

    Vec3 Position() const { return World().matrix.columns[3].Xyz(); }
    Quat Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// The product of the local scales from the top down; it ignores shear.
    Vec3 WorldScale() const { return World().scale; }
    const Mat4& WorldMatrix() const { return World().matrix; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }

    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }
    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    void SetForward(Vec3 direction) { SetRotation(Quat::LookRotation(direction)); }
    void LookAt(Vec3 point, Vec3 up = Vec3::Up());
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(_localRotation * Quat::Euler(degrees)); }

    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().TransformPoint(local); }
    /// An axis of scale 0 gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return Rotation().Inverse() * world; }

    /// Changes whenever the world matrix may have: a cheap way to tell that an object moved.
    std::uint32_t TransformVersion() const { return World().version; }

private:
    friend class SceneGraph;
    friend class SceneObject;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale = Vec3::One();
        std::uint32_t version = 0;
    };

    const WorldPose& World() const {
        if (_worldIsStale) {
            UpdateWorld();
        }
        return _world;
    }

    void UpdateWorld() const;
    void Invalidate();
    void SetWorldScale(Vec3 scale);

    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale = Vec3::One();
    mutable WorldPose _world;
    mutable bool _worldIsStale = true;  ///< When set, it is set in all descendants too.
};

}  // namespace overcoat
