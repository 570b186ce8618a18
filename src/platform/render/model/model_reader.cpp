/*
 * Turns the content tree of a model file into a tree of `Model` nodes. `ReadNode` starts from an
 * included model or an empty one, applies the node's own keys, then reads its shapes and children;
 * `ReadChildren` calls it again for each child and adds mirrored twins. `ReadMesh` builds the
 * shapes once per level of detail and hangs the coarser meshes on the finest.
 */
#include "platform/render/model/model_reader.h"

#include <array>
#include <utility>

#include "platform/content/content.h"
#include "platform/render/mesh/mesh.h"

namespace overcoat {
namespace {

/// The finest first: for close-ups, for the menu, for the match camera, and for the intro's flight.
constexpr std::array<ShapeReader::Level, 4> kLevels{
    {{0.004F, true}, {0.012F, true}, {0.035F, false}, {0.09F, false}}};

// The keys that a root and a child share. Callers add those that fit only one of them, so "mirror"
// is refused on a root and "parts" on a child.
std::vector<std::string_view> NodeKeysAnd(std::initializer_list<std::string_view> more) {
    std::vector<std::string_view> keys{"name",   "at",       "rotate", "scale", "active",
                                       "shapes", "children", "model",  "bulge", "error"};
    keys.insert(keys.end(), more);
    return keys;
}

// A node with its own "error" gets a single mesh at that error and no coarser ones.
std::vector<ShapeReader::Level> LevelsOf(const ContentNode& node) {
    if (!node.Has("error")) {
        return {kLevels.begin(), kLevels.end()};
    }
    const auto error = node.Read<float>("error");
    // The message repeats the first entry of `kLevels`, so the two must change together.
    node["error"].Require(error >= kLevels.front().error, "must be at least 0.004");
    return {{error, true}};
}

struct Bulge {
    float amount = 0.0F;  ///< Growth of the radius half way up.
    float from = 0.0F;
    float to = 0.0F;
    CONTENT_FIELDS(amount, from, to)

    void Check(const ContentNode& node) const {
        node.Require(to > from, "must have \"to\" above \"from\"");
    }

    MeshData Swell(MeshData mesh) const {
        for (Vertex& vertex : mesh.vertices) {
            const float share = InverseLerp(from, to, vertex.position.y);
            // An `amount` of 0.2 from 0 to 2 gives 1.2 at a height of 1, and about 1.14 at 0.5.
            const float growth = 1.0F + amount * std::sin(share * kPi);
            const bool isWithin = share > 0.0F && share < 1.0F;
            // The derivative of `growth` by height, which tilts the normals; beyond the swollen
            // part the surface keeps its slope.
            const float slope =
                isWithin ? amount * kPi / (to - from) * std::cos(share * kPi) : 0.0F;
            const float outward =
                vertex.position.x * vertex.normal.x + vertex.position.z * vertex.normal.z;
            // The exact normal would divide x and z by `growth`; multiplying the whole vector by
            // it leaves them alone and changes only y. This must come before the position changes,
            // as `outward` and `growth` belong to the old one.
            vertex.normal.y = vertex.normal.y * growth - slope * outward;
            vertex.normal = vertex.normal.Normalized();
            vertex.position = vertex.position * Vec3{growth, 1.0F, growth};
        }
        return mesh;
    }
};

// Swaps the first match and stops, or "LeftArm" would become "RightArm" and then turn back. A name
// without a side stays, so both twins share it.
std::string OtherSide(std::string name) {
    for (const auto& [side, other] :
         {std::pair<std::string_view, std::string_view>{"Left", "Right"}, {"Right", "Left"}}) {
        if (const std::size_t place = name.find(side); place != std::string::npos) {
            return name.replace(place, side.size(), other);
        }
    }
    return name;
}

/// The twin has mirrored meshes instead of a negative scale, so that its axes stay fit for clips
/// and aiming.
Model Mirrored(Model model, Vec3 mirror) {
    model.name = OtherSide(std::move(model.name));
    model.position = model.position * mirror;
    const Quat turn = model.rotation;
    // Mirroring one axis keeps the turn about that axis and reverses the other two: a mirror of
    // (-1, 1, 1) makes (x, y, z, w) into (x, -y, -z, w).
    model.rotation = {-turn.x * mirror.x, -turn.y * mirror.y, -turn.z * mirror.z, turn.w};
    if (model.mesh) {
        model.mesh = model.mesh->Transformed(Mat4::Compose({}, {}, mirror));
    }
    for (Model& child : model.children) {
        child = Mirrored(std::move(child), mirror);
    }
    return model;
}

}  // namespace

Model ModelReader::Read() const {
    _root.AllowOnly(NodeKeysAnd({"colors", "materials", "parts"}));
    return ReadNode(_root);
}

Model ModelReader::ReadNode(const ContentNode& node) const {
    Model model;
    if (node.Has("model")) {
        const auto path = node.Read<std::string>("model");
        // Checked here so that the error points at this key.
        node["model"].Require(Content::Exists("models/" + path + ".json"),
                              "must name a file in assets/models");
        node.Require(!node.Has("shapes"), "cannot have both a model and shapes");
        // A copy, so the keys below change this node and leave the cached model alone. Missing
        // keys keep the included values.
        model = Model::Load(path);
    }
    model.name = node.Read("name", model.name);
    model.position = node.Read("at", model.position);
    model.rotation = node.Read("rotate", model.rotation);
    model.scale = node.Read("scale", model.scale);
    // Unlike the keys above, this does not fall back to the included model: its root is on unless
    // this node says otherwise.
    model.isActive = node.Read("active", true);
    if (node.Has("shapes")) {
        ReadMesh(node, model);
    }
    if (node.Has("children")) {
        ReadChildren(node["children"], model);
    }
    return model;
}

void ModelReader::ReadChildren(const ContentNode& list, Model& parent) const {
    for (const ContentNode& node : list.Items()) {
        node.AllowOnly(NodeKeysAnd({"mirror"}));
        std::vector<Model> twins{ReadNode(node)};
        for (const Vec3 mirror :
             node.Has("mirror") ? ReadMirrors(node["mirror"]) : std::vector<Vec3>{}) {
            // Walks a copy because `twins` grows inside the loop. Each mirror doubles the list, so
            // two of them make four nodes, with the unmirrored one first.
            for (const Model& twin : std::vector<Model>(twins)) {
                twins.push_back(Mirrored(twin, mirror));
            }
        }
        parent.children.insert(parent.children.end(), twins.begin(), twins.end());
    }
}

void ModelReader::ReadMesh(const ContentNode& node, Model& model) const {
    for (const ShapeReader::Level& level : LevelsOf(node)) {
        const MeshPtr mesh = Mesh::Create(_shapes.Read(node["shapes"], level, model.materials));
        if (node.Has("bulge")) {
            // Swells this level's own vertices into a blend shape; the mesh itself keeps its plain
            // form.
            mesh->AddBlendShape(node.Read<Bulge>("bulge").Swell(mesh->Data()));
        }
        // The first level is the finest and becomes the mesh; later ones are attached to it with
        // their errors.
        if (model.mesh) {
            model.mesh->AddCoarser(level.error, mesh);
        } else {
            model.mesh = mesh;
        }
    }
    node["shapes"].Require(!model.materials.empty(), "must list a shape");
}

}  // namespace overcoat
