/*
 * Makes the shapes of flying paint in code, with a complete mesh for each moment of a burst.
 * `BuildBurstMeshes` picks the moments, and `BurstAt` joins the ball, the crown and the drops of
 * one moment, all built around the up axis and turned to the burst's own axis at the end.
 * `BuildBlobMeshes` uses the same `Drop` for still clusters.
 */
#include "scenes/paint/burst_meshes.h"

#include "foundation/math/tween.h"
#include "platform/math/random.h"
#include "platform/render/mesh/mesh.h"
#include "platform/render/mesh/shapes.h"

namespace overcoat {

namespace {

constexpr float kCoarse = 0.14F;  ///< The error of a ball of radius 1 that is small on screen.
// Turning by this angle from one drop to the next spreads them around the axis without lining them
// up.
constexpr float kGoldenAngle = 137.5F;

/// Rises from 0 to 1 at `peak`, and is 0 again from `end` on.
float Swell(float time, float peak, float end) {
    // With a peak of 0.14 and an end of 0.55, time 0.07 is halfway up and gives 0.75, and time
    // 0.345 is halfway down and gives 0.75 again. `end` must lie after `peak`.
    return time < peak ? FTween::OutQuad(time / peak)
                       : 1.0F - FTween::InQuad(InverseLerp(peak, end, time));
}

/// A ball drawn out along `heading`, and thinner at its tail.
MeshData Drop(Vec3 position, Vec3 heading, float radius, float stretch) {
    constexpr float kTaper = 0.3F;
    MeshData drop = shapes::Sphere(1.0F, kCoarse);
    for (Vertex& vertex : drop.vertices) {
        // On the unit ball y runs from -1 to 1, so the width runs from 0.7 at the tail to 1.3 at
        // the front.
        const float width = 1.0F + kTaper * vertex.position.y;
        vertex.position = vertex.position * Vec3{width, 1.0F, width};
    }
    return drop.Transform(Mat4::Compose(position, Quat::FromTo(Vec3::Up(), heading.Normalized()),
                                        Vec3{1.0F, stretch, 1.0F} * radius));
}

void AddDrops(MeshData& frame, const BurstShape& shape, float time) {
    RandomStream random;  // The same drops in every frame.
    for (int i = 0; i < shape.drops; ++i) {
        // The length of `way` is the drop's full flight, 0.55 to 1 of the reach. The turn simply
        // runs on: drop 3 stands at 412.5 degrees, which is 52.5.
        const Vec3 way = Quat::Euler(random.Range(shape.cone.x, shape.cone.y),
                                     kGoldenAngle * static_cast<float>(i), 0.0F) *
                         Vec3::Up() * (shape.reach * random.Range(0.55F, 1.0F));
        const float end = random.Range(0.75F, 1.0F);
        const float radius = shape.dropSize * random.Range(0.5F, 1.0F) * Swell(time, 0.15F, end);
        const Vec3 position =
            way * FTween::OutQuad(time) + Vec3::Down() * (shape.fall * time * time);
        // Half the derivative of the position, whose two terms give 2 * (1 - time) and 2 * fall *
        // time. The missing factor doesn't matter, because `Drop` normalizes the heading.
        const Vec3 heading = way * (1.0F - time) + Vec3::Down() * (shape.fall * time);
        // The test comes after all the random draws of this drop. If a vanished drop skipped its
        // draws, the drops after it would change from one frame to the next.
        if (radius > 0.0F) {
            frame.Append(Drop(position, heading, radius, Lerp(2.4F, 1.1F, time)));
        }
    }
}

/// A thick ring of paint that leans outwards, with fingers along its rim.
MeshData Crown(float radius, float height, float thickness) {
    constexpr int kFingers = 8;
    constexpr std::uint32_t kAround = kFingers * 6;
    // The cross-section: how far up, and how far to the outside of the wall's middle.
    constexpr std::array<Vec2, 7> kSection{
        {{0, -2}, {0.35F, -0.7F}, {0.88F, -0.9F}, {1, 0}, {0.84F, 0.9F}, {0.35F, 0.7F}, {0, 1.6F}}};
    constexpr auto kAcross = static_cast<std::uint32_t>(kSection.size());
    MeshData crown;
    for (std::uint32_t i = 0; i < kAround; ++i) {
        const float angle = 2.0F * kPi * static_cast<float>(i) / kAround;
        // The last term peaks eight times around, once for each finger, and the slower sine makes
        // the fingers unequal. At 22.5 degrees the sum is about 0.98, and at 0 degrees, between
        // two fingers, it is 0.55.
        const float finger = 0.55F + 0.08F * std::sin(angle * 2.0F) +
                             0.37F * std::abs(std::sin(angle * kFingers / 2.0F));
        for (const Vec2 point : kSection) {
            // Near the foot the factor stays close to 0.68 all the way around, and at the top of
            // the section it is `finger`, so the fingers show along the rim.
            const float rise = point.x * Lerp(0.68F, finger, point.x);
            // The middle of the wall stands at 0.6 of the radius at its foot and nears the full
            // radius as the rise nears 1.
            const float out = radius * (0.6F + 0.4F * rise * rise) + thickness * point.y;
            crown.AddVertex(
                {.position = {out * std::cos(angle), height * rise, out * std::sin(angle)}});
        }
        const std::uint32_t here = i * kAcross;
        // The remainder joins the last column to the first: for column 47 the next one starts at
        // vertex 0.
        const std::uint32_t next = (i + 1) % kAround * kAcross;
        for (std::uint32_t j = 0; j + 1 < kAcross; ++j) {
            crown.subMeshes[0].insert(
                crown.subMeshes[0].end(),
                {here + j, next + j, next + j + 1, here + j, next + j + 1, here + j + 1});
        }
    }
    // The vertices were added with positions alone, so the normals have to come from the finished
    // triangles.
    crown.RecalculateNormals();
    return crown;
}

MeshData BurstAt(const BurstShape& shape, float time) {
    MeshData frame;
    const float core = shape.core * Swell(time, 0.14F, 0.55F);
    if (core > 0.0F) {
        frame.Append(shapes::Sphere(core, core * 0.04F));
    }
    const float crown = Swell(time, 0.3F, 0.85F);
    if (shape.crown.y * crown > 0.0F) {
        // The added 0.08 lets the crown open from about 0.22 of its radius instead of from a
        // point. The crown is gone by 0.85, so the sum stays below 1.
        frame.Append(Crown(shape.crown.x * FTween::OutCubic(time + 0.08F), shape.crown.y * crown,
                           0.1F * shape.crown.x * crown));
    }
    AddDrops(frame, shape, time);
    // Turned as a whole at the end, so drops sink against the burst's axis and not against the
    // world's up.
    return frame.Transform(Mat4::Compose({}, Quat::FromTo(Vec3::Up(), shape.axis.Normalized())));
}

}  // namespace

void BurstShape::Check(const ContentNode& node) const {
    // Without a frame the list of meshes would be empty, and `BuildFlipBook` takes its first.
    node.Require(frames > 0, "must have a frame");
}

FramedMesh BuildBurstMeshes(const BurstShape& shape) {
    FramedMesh meshes;
    for (int i = 0; i < shape.frames; ++i) {
        // The middle of each frame's share of time. With 16 frames the first is at 0.03125 and the
        // last at 0.96875, so neither the empty start nor the empty end takes up a frame.
        const float time = (static_cast<float>(i) + 0.5F) / static_cast<float>(shape.frames);
        meshes.push_back(Mesh::Create(BurstAt(shape, time)));
    }
    return meshes;
}

std::vector<std::shared_ptr<Mesh>> BuildBlobMeshes() {
    constexpr int kClusters = 4;
    constexpr std::array kRadiuses{0.24F, 0.17F, 0.12F};
    // One stream runs through all the clusters, which is what makes them differ.
    RandomStream random;
    std::vector<MeshPtr> meshes;
    for (int i = 0; i < kClusters; ++i) {
        MeshData cluster;
        float degrees = 0.0F;
        for (const float radius : kRadiuses) {
            degrees += kGoldenAngle;
            const Vec3 way = Quat::Euler(random.Range(35.0F, 80.0F), degrees, 0.0F) * Vec3::Up();
            cluster.Append(Drop(way * random.Range(0.45F, 0.9F), way + Vec3::Up(), radius, 1.3F));
        }
        meshes.push_back(Mesh::Create(std::move(cluster)));
    }
    return meshes;
}

}  // namespace overcoat
