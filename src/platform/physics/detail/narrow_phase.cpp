/*
 * Measures gaps between placed volumes, and casts volumes and rays at them. An obstacle is taken
 * piece by piece, and the nearest result is kept. Volume casts repeat the gap measurement along
 * the path, while rays have their own tests: one for boxes and Bullet's for other shapes. The
 * distance in a result is the gap for contacts, but the length travelled for casts.
 */
#include "platform/physics/detail/narrow_phase.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "platform/physics/detail/bullet_math.h"
#include "platform/physics/detail/sphere_contact.h"

namespace overcoat {
namespace {

// A cast has arrived when the remaining gap is no larger than this; box rays get the same slack
// beside a face.
constexpr float kCastTolerance = 0.002F;
// A cast still approaching at this step reports a hit where it stands, short of the surface, so
// that it does not pass through.
constexpr int kMaxCastSteps = 16;
/// The sine of the angle below which a move counts as running along a surface.
constexpr float kGrazing = 0.002F;

std::optional<Touching> Measure(const ConvexPiece& piece, const ConvexPiece& obstacle) {
    if (std::optional<Touching> exact = SphereContact(piece, obstacle)) {
        return exact;
    }
    return GeneralContact(piece, obstacle);
}

/// Advances to the plane that separates the two, again and again; this never overshoots.
std::optional<Touching> CastPiece(ConvexPiece piece, const Cast& cast,
                                  const ConvexPiece& obstacle) {
    const btVector3 start = piece.pose.getOrigin() + ToBullet(cast.startOffset);
    float travelled = 0.0F;
    for (int step = 1; travelled <= cast.length; ++step) {
        piece.pose.setOrigin(start + ToBullet(cast.direction * travelled));
        const std::optional<Touching> nearest = Measure(piece, obstacle);
        // How much the gap shrinks per unit travelled: 1 head-on, 0.5 at 60 degrees to the normal.
        // It is 0 or less when the piece slides along or moves away, so a cast that begins in
        // contact can still leave.
        const float closing = nearest ? -Dot(cast.direction, nearest->normal) : 0.0F;
        if (closing <= kGrazing) {
            break;
        }
        // The piece stops a skin's width off the surface. If it starts closer than that and is
        // approaching, it hits with 0 travelled.
        const float gap = nearest->distance - cast.skin;
        if (gap <= kCastTolerance || step == kMaxCastSteps) {
            return Touching{nearest->point, nearest->normal, travelled};
        }
        // With a gap of 1 and a closing of 0.5, the piece can go 2 before it reaches the plane.
        // Once this exceeds the cast's length, the loop ends without a hit.
        travelled += gap / closing;
    }
    return std::nullopt;
}

/// Exact, also along an edge, where the library's iterative test is not.
std::optional<Touching> CastRayAtBox(const Ray& ray, float length, const btBoxShape& box,
                                     const btTransform& pose) {
    const btVector3 origin = pose.invXform(ToBullet(ray.origin));
    // Vector times matrix applies the inverse rotation, which brings the direction into the box's
    // own space.
    const btVector3 direction = ToBullet(ray.direction) * pose.getBasis();
    const btVector3 reach = box.getHalfExtentsWithMargin();
    float enter = 0.0F;
    float leave = length;
    std::optional<btVector3> normal;
    // Narrows the stretch of the ray that lies between each pair of faces. For a box reaching 1
    // each way and a ray from x = -3 along +x, it enters at 2 and leaves at 4. A ray that starts
    // inside has its front faces behind it, so `normal` stays empty and nothing is hit.
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, and dividing would blow up. It must
        // already run between them.
        if (std::abs(direction[axis]) < kMinVectorLength) {
            if (std::abs(origin[axis]) > reach[axis] + kCastTolerance) {
                return std::nullopt;
            }
            continue;
        }
        const float side = Sign(direction[axis]);
        const float front = (-side * reach[axis] - origin[axis]) / direction[axis];
        leave = std::min(leave, (side * reach[axis] - origin[axis]) / direction[axis]);
        // Equality counts, so a ray that starts on a face and heads inwards hits it at 0.
        if (front >= enter) {
            enter = front;
            normal = pose.getBasis().getColumn(axis) * -side;
        }
    }
    if (!normal || enter > leave) {
        return std::nullopt;
    }
    return Touching{ray.PointAt(enter), FromBullet(*normal), enter};
}

}  // namespace

// Bullet reports the point and normal on its second shape, so the point lies on the obstacle and
// the normal points towards the piece. When the two overlap, the penetration solver supplies the
// result and the distance is negative.
std::optional<Touching> GeneralContact(const ConvexPiece& piece, const ConvexPiece& obstacle) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(&piece.shape, &obstacle.shape, &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = piece.pose;
    input.m_transformB = obstacle.pose;
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    if (!result.m_hasResult) {
        return std::nullopt;
    }
    return Touching{FromBullet(result.m_pointInWorld), FromBullet(result.m_normalOnBInWorld),
                    result.m_distance};
}

std::optional<Touching> NearestContact(const Volume& convex, const Volume& obstacle, float reach) {
    std::optional<Touching> best;
    obstacle.ForEachPiece(Grown(convex.WorldBounds(), reach), [&](const ConvexPiece& piece) {
        KeepNearer(best, Measure(convex.AsConvex(), piece));
    });
    // The grown box is just a coarse filter: with a reach of 1, a piece 0.9 away along two axes
    // passes it but is about 1.27 away.
    return best && best->distance <= reach ? best : std::nullopt;
}

std::optional<Touching> CastVolume(const Volume& convex, const Cast& cast, const Volume& obstacle) {
    const Bounds& placed = convex.WorldBounds();
    const Bounds start{placed.min + cast.startOffset, placed.max + cast.startOffset};
    // The skin is added because a cast stops that far ahead of a piece, before it touches.
    const Bounds region = Grown(Swept(start, cast.direction * cast.length), cast.skin);
    std::optional<Touching> best;
    obstacle.ForEachPiece(region, [&](const ConvexPiece& piece) {
        KeepNearer(best, CastPiece(convex.AsConvex(), cast, piece));
    });
    return best;
}

std::optional<Touching> CastRay(const Ray& ray, float length, const Volume& obstacle) {
    const Bounds region = Swept({ray.origin, ray.origin}, ray.direction * length);
    // The slack matches that of the box test; without it, a ray running just beside a face would
    // be dropped here.
    if (!Intersect(Grown(region, kCastTolerance), obstacle.WorldBounds())) {
        return std::nullopt;
    }
    const btCollisionShape& shape = *obstacle.BulletShape();
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        return CastRayAtBox(ray, length, static_cast<const btBoxShape&>(shape), obstacle.Pose());
    }
    // A ray that runs far past the obstacle would cost precision.
    const Bounds& bounds = obstacle.WorldBounds();
    // An obstacle 10 away with a diagonal of 2 cuts a ray of 1000 down to 12, which still passes
    // its far side.
    length = std::min(length, Distance(ray.origin, bounds.Center()) + bounds.Size().Length());
    const btTransform from = ToBullet(ray.origin, {});
    const btTransform to = ToBullet(ray.PointAt(length), {});
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionObject carrier;
    // Bullet's callback turns a local hit normal by this transform, so the carrier needs the pose
    // even though the test receives it too.
    carrier.setWorldTransform(obstacle.Pose());
    btCollisionWorld::rayTestSingle(from, to, &carrier, &shape, obstacle.Pose(), result);
    if (!result.hasHit()) {
        return std::nullopt;
    }
    // The fraction refers to the shortened ray, so it is scaled by the shortened length: 0.75 of
    // 12 is 9.
    return Touching{FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                    result.m_closestHitFraction * length};
}

}  // namespace overcoat
