#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/quat.h"
#include "platform/render/resources.h"

namespace overcoat {

class ContentNode;
class SceneObject;

/// A tree of named nodes with meshes, as docs/models.md describes it. Its copies share meshes and
/// materials.
struct Model {
    std::string name;
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::One();
    bool isActive = true;
    MeshPtr mesh;  ///< Null for a node without shapes.
    std::vector<MaterialPtr> materials;
    std::vector<Model> children;

    /// "guns/pistol" is assets/models/guns/pistol.json, built once per run. A mistake throws a
    /// `ContentError`.
    static const Model& Load(std::string_view path);
    /// Builds a model that stands inside another file, such as the props of an arena.
    static Model Read(const ContentNode& root);

    /// Adds a copy under `parent`, with an object for each node and a `MeshRenderer` for each mesh.
    SceneObject& Instantiate(SceneObject& parent) const;
    /// The first node of that name below this one. Throws when there is none.
    const Model& Node(std::string_view nodeName) const;
};

}  // namespace overcoat
