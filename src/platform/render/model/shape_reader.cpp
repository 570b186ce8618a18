/*
 * Builds one mesh from a list of shapes by recursion. `ReadShape` settles what a shape looks like
 * and how fine it must be, and `ReadBody` builds a primitive or calls `ReadShape` again for a part
 * or the members of a group. Placing, repeating and mirroring happen on the way back up. `Look`
 * and `Level` go down by value, so a shape cannot affect its siblings, while the one `materials`
 * list is shared by the whole recursion because its indices are the submesh slots.
 */
#include "platform/render/model/shape_reader.h"

#include <algorithm>

#include "platform/content/content.h"
#include "platform/render/material/material.h"
#include "platform/render/model/primitives.h"

namespace overcoat {
namespace {

// Counts groups and uses of parts alike: 16 levels pass and the 17th fails, which ends the
// recursion of a part that uses itself.
constexpr int kDeepestNesting = 16;
constexpr int kMostRepeats = 256;

// The keys that `ReadShape` and `ReadLook` read on any shape. A new one must be added here too, or
// shapes that have it are refused.
std::vector<std::string_view> CommonKeysAnd(std::initializer_list<std::string_view> more) {
    std::vector<std::string_view> keys{"at",   "rotate", "scale",   "color",  "team",   "material",
                                       "glow", "gloss",  "outline", "mirror", "repeat", "detail"};
    keys.insert(keys.end(), more);
    return keys;
}

// `count` includes the shape itself, so the default of 1 adds nothing.
struct Repetition {
    int count = 1;
    Vec3 turn;
    Vec3 step;
    OPTIONAL_CONTENT_FIELDS(count, turn, step)

    void Check(const ContentNode& node) const {
        node.Require(count >= 1 && count <= kMostRepeats, "must have a count from 1 to 256");
    }
};

// Copy 0 gets no turn and no step, so the original stays in place. The turn is about the origin of
// the surrounding space, not the shape's middle: a shape at (1, 0, 0) with a quarter turn about y
// and a count of 4 makes a ring.
MeshData Repeated(const MeshData& one, const Repetition& repetition) {
    MeshData all;
    for (int copy = 0; copy < repetition.count; ++copy) {
        const auto times = static_cast<float>(copy);
        all.Append(MeshData(one).Transform(
            Mat4::Compose(repetition.step * times, Quat::Euler(repetition.turn * times))));
    }
    return all;
}

float ReadShare(const ContentNode& shape, std::string_view key, float fallback) {
    const float share = shape.Read(key, fallback);
    if (share < 0.0F || share > 1.0F) {
        shape[key].Fail("must be from 0 to 1");
    }
    return share;
}

std::vector<std::pair<std::string, ContentNode>> MembersOf(const ContentNode& root,
                                                           std::string_view key) {
    return root.Has(key) ? root[key].Members() : std::vector<std::pair<std::string, ContentNode>>{};
}

}  // namespace

// "xz" gives (-1, 1, 1), then (1, 1, -1); an empty string gives none.
std::vector<Vec3> ReadMirrors(const ContentNode& axes) {
    std::vector<Vec3> scales;
    for (const char axis : axes.As<std::string>()) {
        axes.Require(axis >= 'x' && axis <= 'z', "must name axes: x, y or z");
        scales.push_back(
            {axis == 'x' ? -1.0F : 1.0F, axis == 'y' ? -1.0F : 1.0F, axis == 'z' ? -1.0F : 1.0F});
    }
    return scales;
}

ShapeReader::ShapeReader(const ContentNode& root) {
    for (const auto& [name, color] : MembersOf(root, "colors")) {
        _colors.emplace(name, color.As<Color>());
    }
    for (const auto& [name, material] : MembersOf(root, "materials")) {
        _materials.emplace(name, Material::Read(material));
    }
    // Parts stay unread nodes, because their geometry depends on the look and level of each place
    // that uses them.
    for (const auto& [name, part] : MembersOf(root, "parts")) {
        _parts.emplace(name, part);
    }
}

MeshData ShapeReader::Read(const ContentNode& shapeList, Level level,
                           std::vector<MaterialPtr>& materials) const {
    // A file's own "toon" replaces the shared one as the default too.
    const auto own = _materials.find("toon");
    const Look plain{.material = own != _materials.end() ? own->second : Material::Shared("toon")};
    MeshData mesh;
    for (const ContentNode& shape : shapeList.Items()) {
        mesh.Append(ReadShape(shape, plain, level, materials));
    }
    mesh.vertices.shrink_to_fit();
    return mesh;
}

MeshData ShapeReader::ReadShape(const ContentNode& shape, Look look, Level level,
                                std::vector<MaterialPtr>& materials) const {
    shape.Require(++look.nesting <= kDeepestNesting,
                  "is nested too deeply; does a part use itself?");
    // Leaves before the shape can add a material, so `materials` gets no entry that only a
    // left-out detail needs.
    if (!level.hasDetails && shape.Read("detail", false)) {
        return {};
    }
    ReadLook(shape, look);
    const Vec3 scale = shape.Read("scale", Vec3::One());
    // The body is built before it is scaled, so its error must shrink by as much as the scale
    // enlarges it: 0.01 at a scale of 2 becomes 0.005. The lower limit avoids dividing by 0.
    level.error /=
        std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z), kMinVectorLength});
    MeshData mesh = ReadBody(shape, look, level, materials);
    mesh.Transform(Mat4::Compose(shape.Read("at", Vec3{}), shape.Read("rotate", Quat{}), scale));
    // Follows the shape's own transform, so steps and mirror axes are those of the surrounding
    // space.
    if (shape.Has("repeat")) {
        mesh = Repeated(mesh, shape.Read<Repetition>("repeat"));
    }
    // Each axis doubles all that is there so far: 3 repeats mirrored in "xz" make 12 copies.
    for (const Vec3 mirror :
         shape.Has("mirror") ? ReadMirrors(shape["mirror"]) : std::vector<Vec3>{}) {
        mesh.Append(MeshData(mesh).Transform(Mat4::Compose({}, {}, mirror)));
    }
    return mesh;
}

MeshData ShapeReader::ReadBody(const ContentNode& shape, const Look& look, Level level,
                               std::vector<MaterialPtr>& materials) const {
    MeshData mesh;
    if (shape.Has("use")) {
        shape.AllowOnly(CommonKeysAnd({"use"}));
        const auto part = _parts.find(shape.Read<std::string>("use"));
        shape["use"].Require(part != _parts.end(), "must name one of the parts");
        // The look already holds this shape's keys, so the part's own keys override them.
        mesh = ReadShape(part->second, look, level, materials);
    } else if (shape.Has("group")) {
        shape.AllowOnly(CommonKeysAnd({"group"}));
        for (const ContentNode& member : shape["group"].Items()) {
            mesh.Append(ReadShape(member, look, level, materials));
        }
    } else {
        // A material not found gives the list's size, which is the index it has once it is pushed
        // back.
        const auto slot = static_cast<std::size_t>(std::ranges::find(materials, look.material) -
                                                   materials.begin());
        if (slot == materials.size()) {
            materials.push_back(look.material);
        }
        mesh.Append(ReadPrimitive(shape, CommonKeysAnd({}), level.error), slot);
        // Blended shaders read alpha as opacity.
        const bool isSeeThrough = look.material->State().blend != BlendMode::Off;
        for (Vertex& vertex : mesh.vertices) {
            vertex.color = isSeeThrough ? look.color.WithAlpha(1.0F) : look.color;
            vertex.finish = look.finish;
        }
    }
    return mesh;
}

// Absent keys keep what was inherited. "team" must come after "color", since `ReadColor` sets the
// alpha as well and would undo it.
void ShapeReader::ReadLook(const ContentNode& shape, Look& look) const {
    if (shape.Has("color")) {
        look.color = ReadColor(shape["color"]);
    }
    if (shape.Has("team")) {
        look.color.a = shape.Read<bool>("team") ? 1.0F : 0.0F;
    }
    if (shape.Has("material")) {
        look.material = ReadMaterial(shape["material"]);
    }
    look.finish = {ReadShare(shape, "glow", look.finish.glow),
                   ReadShare(shape, "gloss", look.finish.gloss),
                   ReadShare(shape, "outline", look.finish.outline)};
}

// A fixed colour gets alpha 0, so the material's tint leaves it alone, whatever alpha was written.
Color ShapeReader::ReadColor(const ContentNode& node) const {
    const auto name = node.As<std::string>();
    if (name == "team") {
        return Color::White();
    }
    const auto named = _colors.find(name);
    node.Require(named != _colors.end() || name.starts_with('#'),
                 "must be #RRGGBB, \"team\" or one of the colors");
    return (named != _colors.end() ? named->second : node.As<Color>()).WithAlpha(0.0F);
}

// The file's own materials come before shaders of the same name.
MaterialPtr ShapeReader::ReadMaterial(const ContentNode& node) const {
    const auto name = node.As<std::string>();
    if (const auto own = _materials.find(name); own != _materials.end()) {
        return own->second;
    }
    node.Require(Content::Exists("shaders/" + name + ".glsl"),
                 "must name one of the materials, or a shader");
    return Material::Shared(name);
}

}  // namespace overcoat
