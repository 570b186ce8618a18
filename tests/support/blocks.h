#pragma once

#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace overcoat {

/// A box collider on an object of its own, at the top of the scene or under `parent`.
inline Collider& AddBlock(Vec3 center, Vec3 size, Quat rotation = {},
                          SceneObject* parent = nullptr) {
    SceneObject& object = Scene::Create("Block");
    object.SetParent(parent);
    object.SetPosition(center);
    object.SetRotation(rotation);
    return object.Add<Collider>(BoxShape{.size = size});
}

/// A level square of two triangles around the origin.
inline Collider& AddMeshFloor(float halfSize, SceneObject* parent = nullptr) {
    const float s = halfSize;
    SceneObject& object = Scene::Create("Floor");
    object.SetParent(parent);
    return object.Add<Collider>(
        MeshShape{{{-s, 0, -s}, {-s, 0, s}, {s, 0, s}, {s, 0, -s}}, {0, 1, 2, 0, 2, 3}});
}

}  // namespace overcoat
