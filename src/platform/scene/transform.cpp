/*
 * Stores each object's pose relative to its parent and works out the world pose only when it is
 * read. The local setters mark the object and everything below it stale, and the next read
 * recomputes the pose, bringing the ancestors up to date on the way. The setters in world space
 * convert their value to the parent's space and then go through the local ones.
 */
#include "platform/scene/transform.h"

#include "platform/scene/scene_object.h"

namespace overcoat {
namespace {

Vec3 DivideOr(Vec3 value, Vec3 divisor, Vec3 fallback) {
    return {divisor.x != 0.0F ? value.x / divisor.x : fallback.x,
            divisor.y != 0.0F ? value.y / divisor.y : fallback.y,
            divisor.z != 0.0F ? value.z / divisor.z : fallback.z};
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (position != _localPosition) {
        _localPosition = position;
        Invalidate();
    }
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation != _localRotation) {
        _localRotation = rotation.Normalized();
        Invalidate();
    }
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale != _localScale) {
        _localScale = scale;
        Invalidate();
    }
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(_parent != nullptr ? _parent->Rotation().Inverse() * rotation : rotation);
}

void Transform::SetWorldScale(Vec3 scale) {
    // Under a parent of world scale 2, a wanted 6 is stored as 3. On an axis where the parent's
    // scale is 0 no value would do, so the old one stays.
    SetLocalScale(_parent != nullptr ? DivideOr(scale, _parent->WorldScale(), _localScale) : scale);
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    SetRotation(Quat::LookRotation(point - Position(), up));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent != nullptr ? _parent->InverseTransformPoint(world) : world;
    // Undoes the local pose in reverse order: position, rotation, then scale. Unrotated at x = 10
    // with scale 2, a point at x = 14 in the parent's space becomes 2.
    return DivideOr(_localRotation.Inverse() * (inParent - _localPosition), _localScale, {});
}

void Transform::UpdateWorld() const {
    _world.matrix = Mat4::Compose(_localPosition, _localRotation, _localScale);
    _world.rotation = _localRotation;
    _world.scale = _localScale;
    if (_parent != nullptr) {
        const WorldPose& above = _parent->World();
        _world.matrix = above.matrix * _world.matrix;
        _world.rotation = above.rotation * _world.rotation;
        _world.scale = above.scale * _world.scale;
    }
    // Counts recomputations, not moves: three moves between two reads add one.
    ++_world.version;
    _worldIsStale = false;
}

void Transform::Invalidate() {
    // A stale object has only stale descendants, so the walk can stop here.
    if (_worldIsStale) {
        return;
    }
    _worldIsStale = true;
    for (SceneObject* child : _children) {
        child->Invalidate();
    }
}

}  // namespace overcoat
