/*
 * Reads one primitive shape from content and builds its mesh. `ReadPrimitive` finds the kind by
 * the key that names it, refuses keys that do not belong, and calls the kind's builder from
 * `kKinds`. The builders take checked numbers from a `Source` and pass them to the functions in
 * `shapes`.
 */
#include "platform/render/model/primitives.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/content/content_node.h"
#include "platform/render/mesh/shapes.h"

namespace overcoat {
namespace {

// Used for corners without a "round" key, and for an extrusion without a "bevel".
constexpr float kDefaultRound = 0.06F;

/// A shape's object, and the value of the key that names its kind.
struct Source {
    // A reference, so a `Source` must not outlive the shape that it was made from.
    const ContentNode& shape;
    ContentNode value;
    float error;

    Vec2 Size2() const {
        const auto size = value.As<Vec2>();
        value.Require(size.x > 0.0F && size.y > 0.0F, "must have sizes above 0");
        return size;
    }
    Vec3 Size3() const {
        const auto size = value.As<Vec3>();
        value.Require(size.x > 0.0F && size.y > 0.0F && size.z > 0.0F, "must have sizes above 0");
        return size;
    }
    float Amount(std::string_view key) const {
        const auto amount = shape.Read<float>(key);
        shape[key].Require(amount >= 0.0F, "must not be below 0");
        return amount;
    }
    // The fallback is returned unchecked; only a value from the file is tested.
    float Amount(std::string_view key, float fallback) const {
        return shape.Has(key) ? Amount(key) : fallback;
    }
    float Round() const { return Amount("round", kDefaultRound); }
    // More than a full turn would overlap itself, so 400 becomes 360.
    float Arc() const { return std::min(Amount("arc", kFullTurn), kFullTurn); }
};

MeshData Box(const Source& source) {
    return shapes::Box(source.Size3(), source.Round(), source.error);
}

MeshData Sphere(const Source& source) {
    const Vec3 radii = source.Size3();
    // Built at the largest radius and only shrunk, so that scaling does not enlarge the facets'
    // error: radii of (1, 2, 0.5) scale a sphere of 2 by (0.5, 1, 0.25).
    const float largest = std::max({radii.x, radii.y, radii.z});
    return shapes::Sphere(largest, source.error).Transform(Mat4::Compose({}, {}, radii / largest));
}

MeshData Capsule(const Source& source) {
    const auto [radius, height] = source.Size2();
    return shapes::Capsule(radius, height, source.error);
}

MeshData Cylinder(const Source& source) {
    const auto [radius, height] = source.Size2();
    // Without "top" the sides are straight; a "top" of 0 makes a cone.
    return shapes::Cylinder(radius, source.Amount("top", radius), height, source.Round(),
                            source.error);
}

MeshData Torus(const Source& source) {
    const auto [ring, tube] = source.Size2();
    return shapes::Torus(ring, tube, source.Arc(), source.error);
}

MeshData Lathe(const Source& source) {
    const auto profile = source.value.As<std::vector<Vec2>>();
    // A negative radius would carry the profile across the axis that it turns about.
    source.value.Require(std::ranges::all_of(profile, [](Vec2 point) { return point.x >= 0.0F; }),
                         "must have no radius below 0");
    // Filled by position, so the order must follow the fields of `LatheOptions`.
    return shapes::Lathe(profile, {source.Round(), source.shape.Read("open", false), source.Arc()},
                         source.error);
}

MeshData Extrude(const Source& source) {
    return shapes::Extrude(
        source.value.As<std::vector<Vec2>>(),
        {source.Amount("depth"), source.Round(), source.Amount("bevel", kDefaultRound)},
        source.error);
}

MeshData Tube(const Source& source) {
    return shapes::Tube(source.value.As<std::vector<Vec3>>(), source.Amount("radius"),
                        source.Round(), source.error);
}

MeshData Quad(const Source& source) {
    return shapes::Quad(source.Size2());
}

// Unused places in `keys` stay empty, and `ReadPrimitive` takes the first empty one as the end of
// the list.
struct Kind {
    MeshData (*build)(const Source&);
    std::array<std::string_view, 4> keys;  ///< The first names the kind.
};

// The first kind whose key is present wins. A shape with both "box" and "sphere" counts as a box,
// and "sphere" is then refused as a key unless the common keys allow it.
constexpr std::array<Kind, 9> kKinds{{
    {Box, {"box", "round"}},
    {Sphere, {"sphere"}},
    {Capsule, {"capsule"}},
    {Cylinder, {"cylinder", "top", "round"}},
    {Torus, {"torus", "arc"}},
    {Lathe, {"lathe", "round", "open", "arc"}},
    {Extrude, {"extrude", "depth", "round", "bevel"}},
    {Tube, {"tube", "radius", "round"}},
    {Quad, {"quad"}},
}};

}  // namespace

MeshData ReadPrimitive(const ContentNode& shape, std::vector<std::string_view> commonKeys,
                       float error) {
    const auto* kind =
        std::ranges::find_if(kKinds, [&](const Kind& each) { return shape.Has(each.keys[0]); });
    // Must come before `kind` is used, as it may point past the end of the table.
    shape.Require(kind != kKinds.end(),
                  "must be a box, sphere, capsule, cylinder, torus, lathe, extrude, tube, quad, "
                  "group or use");
    // For a cylinder this adds "cylinder", "top" and "round" to the caller's keys. The list was
    // passed by value, so the caller's own is unchanged.
    commonKeys.insert(commonKeys.begin(), kind->keys.begin(),
                      std::ranges::find(kind->keys, std::string_view{}));
    shape.AllowOnly(commonKeys);
    const Source source{shape, shape[kind->keys[0]], error};
    try {
        return kind->build(source);
    } catch (const std::invalid_argument& refusal) {
        // `Lathe` and `Extrude` know nothing of content, so their refusals are reported here
        // against the key that held the points.
        source.value.Fail(refusal.what());
    }
}

}  // namespace overcoat
