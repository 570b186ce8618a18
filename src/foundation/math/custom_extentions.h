#pragma once

#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/scene_object.h"

namespace overcoat {

/// Small helpers on vectors and scene objects. The namespace is inline: write `IgnoreY(v)`.
inline namespace CustomExtentions {

constexpr Vec3 IgnoreX(Vec3 vector) {
    return {0.0F, vector.y, vector.z};
}

/// Flattens a position or direction onto the ground.
constexpr Vec3 IgnoreY(Vec3 vector) {
    return {vector.x, 0.0F, vector.z};
}

constexpr Vec3 IgnoreZ(Vec3 vector) {
    return {vector.x, vector.y, 0.0F};
}

constexpr Vec3 ChangeY(Vec3 pos, float y) {
    return {pos.x, y, pos.z};
}

constexpr Vec3 ChangeZ(Vec3 pos, float z) {
    return {pos.x, pos.y, z};
}

constexpr Vec3 AddX(Vec3 pos, float value) {
    return {pos.x + value, pos.y, pos.z};
}

constexpr Vec3 AddY(Vec3 pos, float value) {
    return {pos.x, pos.y + value, pos.z};
}

constexpr Vec3 AddZ(Vec3 pos, float value) {
    return {pos.x, pos.y, pos.z + value};
}

constexpr Vec4 AddW(Vec3 vector, float w) {
    return {vector.x, vector.y, vector.z, w};
}

/// Lays a 2D vector on the ground.
constexpr Vec3 ToVector3(Vec2 pos) {
    return {pos.x, 0.0F, pos.y};
}

constexpr int ToInt(bool value) {
    return value ? 1 : 0;
}

/// Moves each component by up to `range` either way, then normalises.
Vec3 RandomizeDirection(Vec3 direction, float range);

/// Turns about the vertical axis to face `direction`, keeping pitch and roll.
void RotateY(Transform& transform, Vec3 direction);

std::vector<Vec3> ToPosition(const std::vector<Ref<SceneObject>>& transforms);

/// The screen's width over its height.
float SafeAspect();

/// Appends the `T` of every descendant of `root` (which may be null) on one of `layers` whose own
/// flag is on, parents before children. `list` holds `T*` or `Ref<T>`.
template <class T, class List>
void FindObjects(const SceneObject* root, List& list, LayerMask layers = LayerMask::All()) {
    if (root == nullptr) {
        return;
    }
    for (const SceneObject* child : root->Children()) {
        T* component = child->Find<T>();
        if (component != nullptr && child->IsActive() && layers.Contains(child->GetLayer())) {
            list.push_back(component);
        }
        FindObjects<T>(child, list, layers);
    }
}

template <class T, class List>
void FindComponents(const SceneObject* root, List& list) {
    FindObjects<T>(root, list);
}

template <class T, class List>
void FindComponentsOfLayer(const SceneObject* root, List& list, Layer layer) {
    FindObjects<T>(root, list, LayerMask::Of(layer));
}

/// Stores the first child that is on and carries a `T`. Children before it are searched in depth,
/// but what is found there gives way to a later find.
template <class T>
void FindObject(const SceneObject& root, Ref<T>& found) {
    for (const SceneObject* child : root.Children()) {
        T* component = child->Find<T>();
        if (component != nullptr && child->IsActive()) {
            found = component;
            return;
        }
        FindObject(*child, found);
    }
}

}  // namespace CustomExtentions
}  // namespace overcoat
