/*
 * Builds each model file once and puts copies of it into scenes. `Load` answers from a cache by
 * path or parses the file through `ModelReader`, which calls `Load` again for the files that it
 * includes. `Instantiate` then walks the finished tree and makes the scene objects.
 */
#include "platform/render/model/model.h"

#include <fmt/format.h>

#include <map>

#include "platform/content/content.h"
#include "platform/core/runtime.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/model/model_reader.h"

namespace overcoat {
namespace {

// A `std::map` keeps its entries in place, so the references that `Load` returns survive later
// insertions.
struct LoadedModels {
    std::map<std::string, Model, std::less<>> byPath;
    int nesting = 0;  ///< Files that are being read.
};

// Searches depth first: a child's whole subtree comes before its next sibling. `model` itself is
// not compared.
const Model* FindNode(const Model& model, std::string_view name) {
    for (const Model& child : model.children) {
        if (const Model* found = child.name == name ? &child : FindNode(child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

const Model& Model::Load(std::string_view path) {
    constexpr int kDeepestNesting = 8;
    auto& loaded = Runtime::Service<LoadedModels>();
    if (const auto found = loaded.byPath.find(path); found != loaded.byPath.end()) {
        return found->second;
    }
    const ContentNode root = Content::Load(fmt::format("models/{}.json", path));
    // A model enters the cache only once it is read, so a file that includes itself would
    // otherwise recurse without end. The ninth file in a chain is refused.
    root.Require(loaded.nesting < kDeepestNesting, "is nested too deeply; does it include itself?");
    ++loaded.nesting;
    // Lowers the count on leaving, also when `Read` throws.
    const std::unique_ptr<int, void (*)(int*)> leave(&loaded.nesting,
                                                     [](int* nesting) { --*nesting; });
    Model model = Read(root);
    if (!root.Has("name")) {
        // "guns/pistol" gives "pistol"; without a slash, `npos` + 1 is 0 and the whole path stays.
        model.name = path.substr(path.rfind('/') + 1);
    }
    return loaded.byPath.emplace(path, std::move(model)).first->second;
}

Model Model::Read(const ContentNode& root) {
    return ModelReader(root).Read();
}

SceneObject& Model::Instantiate(SceneObject& parent) const {
    SceneObject& object = parent.AddChild(name, position);
    object.SetLocalRotation(rotation);
    object.SetLocalScale(scale);
    object.SetActive(isActive);
    if (mesh) {
        object.Add<MeshRenderer>(mesh, materials);
    }
    for (const Model& child : children) {
        child.Instantiate(object);
    }
    return object;
}

const Model& Model::Node(std::string_view nodeName) const {
    const Model* found = FindNode(*this, nodeName);
    if (found == nullptr) {
        throw ContentError(fmt::format("The model \"{}\" has no node \"{}\"", name, nodeName));
    }
    return *found;
}

}  // namespace overcoat
