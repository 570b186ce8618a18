/*
 * Turns a shape description and a scale into a Bullet shape, and keeps track of where it stands.
 * The constructor picks the `Make` overload for the given form, which builds the scale into the
 * shape and, where the shape is off its object's origin or turned, records that in `_localPose`.
 * `Place` combines this with the object's position to get the world pose and bounds, so it must
 * run before `ForEachPiece`, which hands out a convex shape whole and a mesh triangle by triangle.
 */
#include "platform/physics/detail/volume.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <LinearMath/btAabbUtil2.h>

#include <optional>
#include <stdexcept>

#include "platform/physics/detail/bullet_math.h"

namespace overcoat {
namespace {

/// The rounding of sharp shapes, which the distance algorithm needs. Nothing is made smaller than
/// this either, so a scale of 0 is safe.
constexpr float kMargin = 0.005F;

Vec3 Abs(Vec3 v) {
    return Max(v, -v);
}

/// A mesh shape together with the triangles that it refers to.
struct OwnedMesh {
    // Must come before `shape`, which only points to the triangles: members are destroyed in
    // reverse order, so the shape goes first.
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

// Passes each triangle on in the mesh's own frame, together with the mesh's pose. The triangle
// lives on the stack and the pose and callback are held by reference, so a piece must not be kept
// after the visit.
class TriangleVisitor : public btTriangleCallback {
public:
    TriangleVisitor(const btTransform& pose, const std::function<void(const ConvexPiece&)>& visit)
        : _pose(pose), _visit(visit) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet gives a new triangle shape a margin, which would make it thicker than the mesh.
        triangle.setMargin(0.0F);
        _visit({triangle, _pose});
    }

private:
    const btTransform& _pose;
    const std::function<void(const ConvexPiece&)>& _visit;
};

}  // namespace

Volume::Volume(const Shape& shape, Vec3 scale) : _scale(scale) {
    std::visit([this](const auto& form) { Make(form); }, shape);
}

void Volume::Place(Vec3 position, Quat rotation) {
    // The local pose applies first, so the shape's offset turns with its object.
    _pose = ToBullet(position, rotation) * _localPose;
    btVector3 min;
    btVector3 max;
    _shape->getAabb(_pose, min, max);
    _bounds = {FromBullet(min), FromBullet(max)};
}

ConvexPiece Volume::AsConvex() const {
    if (!_shape->isConvex()) {
        throw std::logic_error("A mesh is not convex");
    }
    return {static_cast<const btConvexShape&>(*_shape), _pose};
}

void Volume::ForEachPiece(const Bounds& region,
                          const std::function<void(const ConvexPiece&)>& visit) const {
    if (!Intersect(region, _bounds)) {
        return;
    }
    if (_shape->isConvex()) {
        visit(AsConvex());
        return;
    }
    btVector3 min;
    btVector3 max;
    // The search needs a box in the mesh's frame. A turned region gets a larger upright box around
    // it, so extra triangles may be visited, but none in the region is left out.
    btTransformAabb(ToBullet(region.min), ToBullet(region.max), kMargin, _pose.inverse(), min, max);
    TriangleVisitor visitor(_pose, visit);
    static_cast<const btConcaveShape&>(*_shape).processAllTriangles(&visitor, min, max);
}

void Volume::Make(const BoxShape& box) {
    // Mirroring does not affect the size: 2 at a scale of -3 gives a half size of 3.
    const Vec3 halfSize = Max(Abs(box.size * _scale) / 2.0F, Vec3::All(kMargin));
    _shape = std::make_shared<btBoxShape>(ToBullet(halfSize));
    _shape->setMargin(kMargin);
    _localPose.setOrigin(ToBullet(box.center * _scale));
}

void Volume::Make(const SphereShape& sphere) {
    const Vec3 scale = Abs(_scale);
    // A sphere cannot be stretched, so the largest scale counts: a radius of 0.5 at (1, -4, 2)
    // becomes 2.
    const float radius = sphere.radius * std::max({scale.x, scale.y, scale.z});
    _shape = std::make_shared<btSphereShape>(std::max(radius, kMargin));
    _localPose.setOrigin(ToBullet(sphere.center * _scale));
}

void Volume::Make(const CapsuleShape& capsule) {
    // Bullet's capsule stands along Y, so the other two axes need a quarter turn.
    constexpr float kQuarterTurn = 90.0F;
    const Quat turn = Quat::Euler(capsule.axis == Axis::Z ? kQuarterTurn : 0.0F, 0.0F,
                                  capsule.axis == Axis::X ? kQuarterTurn : 0.0F);
    // Turning the scale back into the capsule's frame makes `y` the scale along its length for
    // each axis.
    const Vec3 scale = Abs(turn.Inverse() * _scale);
    const float radius = std::max(capsule.radius * std::max(scale.x, scale.z), kMargin);
    // The height includes both round ends, while Bullet wants only the part between them: height 2
    // and radius 0.5 leave 1. A capsule shorter than its ends becomes a sphere.
    const float shaft = std::max(capsule.height * scale.y - 2.0F * radius, 0.0F);
    _shape = std::make_shared<btCapsuleShape>(radius, shaft);
    _localPose = ToBullet(capsule.center * _scale, turn);
}

void Volume::Make(const ConvexShape& convex) {
    Vec3 sum;
    for (const Vec3 point : convex.points) {
        sum += point * _scale;
    }
    // The points are stored around their mean and the local pose puts them back, so `Pose` gives
    // the centre. At least one point is needed, as their number divides.
    const Vec3 center = sum / static_cast<float>(convex.points.size());
    auto hull = std::make_shared<btConvexHullShape>();
    hull->setMargin(kMargin);
    for (const Vec3 point : convex.points) {
        // `false` puts off the bounds until all points are in; the call after the loop works them
        // out once.
        hull->addPoint(ToBullet(point * _scale - center), false);
    }
    hull->recalcLocalAabb();
    _shape = std::move(hull);
    _localPose.setOrigin(ToBullet(center));
}

void Volume::Make(const MeshShape& mesh) {
    auto owned = std::make_shared<OwnedMesh>();
    const auto corner = [&](std::size_t i) {
        return ToBullet(mesh.vertices[mesh.indices[i]] * _scale);
    };
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        owned->triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    owned->shape.emplace(&owned->triangles, true);
    // This pointer leads to the shape but owns the whole `OwnedMesh`, so the triangles last as
    // long as anyone holds the shape.
    _shape = std::shared_ptr<btCollisionShape>(owned, &*owned->shape);
}

}  // namespace overcoat
