/*
 * Builds the pieces of a glass vessel that can burst. A profile of rings is cracked into triangles
 * with some random jitter, and each triangle becomes a thick pane with its own mesh, convex
 * collider and rigid body. The pieces are gathered under one root, whose `BrokenGlass` receives
 * them all.
 */
#include "scenes/match/glass_shards.h"

#include <array>
#include <vector>

#include "paint/effects/broken_glass.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"
#include "platform/render/mesh/mesh.h"

namespace overcoat {
namespace {

// Height of the middle of each side above the pane's plane, so a pane is 0.44 thick there. The
// tuned size doesn't scale it.
constexpr float kThickness = 0.22F;
/// How far the cracks stray from an even net, as a share of one mesh.
constexpr float kJitter = 0.25F;

using Triangle = std::array<Vec3, 3>;

/// Cracks the vessel into triangles between rings of `[radius, height]`.
std::vector<Triangle> Crack(const std::vector<Vec2>& profile, int around) {
    RandomStream random;
    std::vector<std::vector<Vec3>> rings;
    for (const Vec2 level : profile) {
        // Each ring is turned half a step further than the one before: 0, 0.5, 1 and so on. Its
        // points thus lie between those of the previous ring, which makes the triangles even.
        const float twist = static_cast<float>(rings.size()) / 2.0F;
        std::vector<Vec3>& ring = rings.emplace_back();
        for (int i = 0; i < around; ++i) {
            // Counted in steps around the ring. Neighbours stray by at most 0.25 each, so they
            // stay at least half a step apart and never swap places.
            const float place = static_cast<float>(i) + twist + random.Range(-kJitter, kJitter);
            const Quat turn =
                Quat::Euler(0.0F, kFullTurn * place / static_cast<float>(around), 0.0F);
            // The height strays by up to 0.25 as well, but in units of length and not in steps.
            ring.push_back(turn * Vec3{level.x, level.y + random.Range(-kJitter, kJitter), 0.0F});
        }
    }
    std::vector<Triangle> triangles;
    for (std::size_t row = 1; row < rings.size(); ++row) {
        for (int i = 0; i < around; ++i) {
            // Wraps the last point round to the first, which closes the ring. With 8 points, 7 is
            // followed by 0.
            const int next = (i + 1) % around;
            // Two triangles fill the gap between four neighbouring points. Four rings of 8 points
            // give 3 * 8 * 2 = 48 triangles, and a profile with fewer than two rings gives none.
            triangles.push_back({rings[row - 1][i], rings[row - 1][next], rings[row][i]});
            triangles.push_back({rings[row][i], rings[row - 1][next], rings[row][next]});
        }
    }
    return triangles;
}

/// A pane about the origin, thickest in the middle, so that its facets glint as it spins.
MeshData Pane(const Triangle& corners) {
    const Vec3 normal = Cross(corners[1] - corners[0], corners[2] - corners[0]).Normalized();
    MeshData pane;
    // Each side gets four vertices of its own, the raised middle and the three corners, because
    // the normals of the two sides differ.
    for (const Vec3 side : {normal, -normal}) {
        const std::uint32_t middle =
            pane.AddVertex({.position = side * kThickness, .normal = side});
        for (const Vec3 corner : corners) {
            // The normal at a corner leans halfway outwards. This relies on the corners being
            // centred on the origin, where a corner's position is also its outward direction.
            pane.AddVertex(
                {.position = corner, .normal = (side + corner.Normalized()).Normalized()});
        }
        for (std::uint32_t i = 0; i < corners.size(); ++i) {
            pane.AddTriangle(middle, middle + 1 + i, middle + 1 + (i + 1) % corners.size());
        }
    }
    return pane;
}

GlassPart& BuildShard(SceneObject& parent, Triangle corners, const MaterialPtr& material,
                      const ContentNode& tuning) {
    // The corners are moved to lie about their own centre and the shard is placed there, so it
    // spins about its middle. A size below 1 shrinks it in place and leaves gaps to its
    // neighbours.
    const Vec3 center = (corners[0] + corners[1] + corners[2]) / 3.0F;
    for (Vec3& corner : corners) {
        corner = (corner - center) * tuning.Read<float>("size");
    }
    MeshData pane = Pane(corners);
    // The hull includes the raised middles, so the collider is as thick as the mesh. Its points
    // must be copied before the pane is moved into the mesh below.
    ConvexShape hull;
    for (const Vertex& vertex : pane.vertices) {
        hull.points.push_back(vertex.position);
    }
    SceneObject& shard = parent.AddChild("Shard", center);
    shard.Add<MeshRenderer>(Mesh::Create(std::move(pane)), material);
    shard.Add<Collider>(std::move(hull));
    shard.Add<RigidBody>(tuning.Read<RigidBody::Settings>("body"));
    return shard.Add<GlassPart>();
}

}  // namespace

BrokenGlass& BuildGlassShards(SceneObject& parent, const ContentNode& tuning) {
    SceneObject& root = parent.AddChild("Shards");
    root.SetLayer(Layer::Named("Debris"));
    // Read once and passed to every shard, so they share one material.
    const MaterialPtr material = Material::Read(tuning["material"]);
    std::vector<Ref<GlassPart>> parts;
    for (const Triangle& corners :
         Crack(tuning.Read<std::vector<Vec2>>("profile"), tuning.Read<int>("around"))) {
        parts.emplace_back(BuildShard(root, corners, material, tuning));
    }
    return root.Add<BrokenGlass>(tuning.Read<BrokenGlass::Settings>("burst"), std::move(parts));
}

}  // namespace overcoat
