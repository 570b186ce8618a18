#pragma once

#include <LinearMath/btTransform.h>

#include <functional>
#include <memory>

#include "platform/math/geometry.h"
#include "platform/physics/shapes.h"

class btCollisionShape;
class btConvexShape;

namespace overcoat {

/// A convex shape at a place: a whole volume, or one triangle of a mesh.
struct ConvexPiece {
    const btConvexShape& shape;
    btTransform pose;
};

/// A shape at a fixed scale, placed in the world.
class Volume {
public:
    explicit Volume(const Shape& shape, Vec3 scale = Vec3::One());

    /// Where the object that carries it stands.
    void Place(Vec3 position, Quat rotation = {});

    Vec3 Scale() const { return _scale; }
    const Bounds& WorldBounds() const { return _bounds; }
    /// Shared, because a rigid body may hold on to it while its collider is scaled anew.
    const std::shared_ptr<btCollisionShape>& BulletShape() const { return _shape; }
    /// Of the shape's centre, in the world and from its object.
    const btTransform& Pose() const { return _pose; }
    const btTransform& LocalPose() const { return _localPose; }

    /// Throws for a mesh.
    ConvexPiece AsConvex() const;
    /// Visits at least the pieces that reach into `region`, in a fixed order.
    void ForEachPiece(const Bounds& region,
                      const std::function<void(const ConvexPiece&)>& visit) const;

private:
    void Make(const BoxShape& box);
    void Make(const SphereShape& sphere);
    void Make(const CapsuleShape& capsule);
    void Make(const ConvexShape& convex);
    void Make(const MeshShape& mesh);

    Vec3 _scale;
    std::shared_ptr<btCollisionShape> _shape;
    btTransform _localPose = btTransform::getIdentity();
    btTransform _pose = btTransform::getIdentity();
    Bounds _bounds;
};

inline bool Intersect(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.z <= b.max.z && a.max.z >= b.min.z &&
           a.min.y <= b.max.y && a.max.y >= b.min.y;
}

inline Bounds Grown(const Bounds& bounds, float margin) {
    return {bounds.min - Vec3::All(margin), bounds.max + Vec3::All(margin)};
}

/// All that the box passes through on its way.
inline Bounds Swept(const Bounds& bounds, Vec3 motion) {
    return {Min(bounds.min, bounds.min + motion), Max(bounds.max, bounds.max + motion)};
}

}  // namespace overcoat
