/*
 * Works out by direct geometry how a sphere touches a triangle, a box or another sphere.
 * `SphereContact` takes the radius and centre from the sphere and picks a helper by the obstacle's
 * Bullet shape type. Each helper finds the obstacle's point to touch, a normal and the gap, which
 * is negative on overlap. Results are in world space; only the box test goes through the
 * obstacle's own frame. An empty result means that the pair is not handled here, not that the two
 * are apart.
 */
#include "platform/physics/detail/sphere_contact.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <algorithm>

#include "platform/physics/detail/bullet_math.h"

namespace overcoat {
namespace {

/// Below this distance, in units, from the obstacle's nearest point the sphere's centre counts as
/// lying on it, and the way out is the obstacle's own normal.
constexpr float kOnSurface = 1e-6F;

/// The point of the triangle `a`, `b`, `c` nearest to `p`, by the region of the triangle that `p`
/// projects into: a corner, an edge or the face.
btVector3 NearestOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b,
                            const btVector3& c) {
    const btVector3 ab = b - a;
    const btVector3 ac = c - a;
    const btVector3 ap = p - a;
    const float d1 = ab.dot(ap);
    const float d2 = ac.dot(ap);
    // The centre projects behind `a` along both edges, so no other point can be nearer than the
    // corner.
    if (d1 <= 0.0F && d2 <= 0.0F) {
        return a;
    }
    const btVector3 bp = p - b;
    const float d3 = ab.dot(bp);
    const float d4 = ac.dot(bp);
    if (d3 >= 0.0F && d4 <= d3) {
        return b;
    }
    // `vc`, `vb` and `va` are the unscaled weights of the corners `c`, `b` and `a`. A weight that
    // is not positive puts `p` beyond the opposite edge, and the signs of `d1` and `d3` tell
    // whether it lies between that edge's ends. With `d1` = 3 and `d3` = -1 the nearest point is 3
    // / 4 of the way from `a` to `b`.
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0F && d1 >= 0.0F && d3 <= 0.0F) {
        return a + ab * (d1 / (d1 - d3));
    }
    const btVector3 cp = p - c;
    const float d5 = ab.dot(cp);
    const float d6 = ac.dot(cp);
    if (d6 >= 0.0F && d5 <= d6) {
        return c;
    }
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0F && d2 >= 0.0F && d6 <= 0.0F) {
        return a + ac * (d2 / (d2 - d6));
    }
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0F && d4 - d3 >= 0.0F && d5 - d6 >= 0.0F) {
        // The two differences measure `p` along the edge from `b` and from `c`, and their sum is
        // the edge's squared length, so the quotient is the share of the way from `b`.
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    // Only the face is left. Scaling makes the three weights add up to 1, so the weight of `a`
    // need not be written out.
    const float scale = 1.0F / (va + vb + vc);
    return a + ab * (vb * scale) + ac * (vc * scale);
}

/// The contact of a sphere at `center` with `nearest`, the obstacle's point nearest to it.
/// `outward` is the way out when the centre lies on the obstacle.
Touching Around(const btVector3& center, float radius, const btVector3& nearest,
                const btVector3& outward) {
    const btVector3 offset = center - nearest;
    const float gap = offset.length();
    // An offset of almost no length has no usable direction, hence the fallback. A centre 0.3 away
    // with a radius of 0.5 gives a distance of -0.2.
    const btVector3 normal = gap > kOnSurface ? offset / gap : outward;
    return {FromBullet(nearest), FromBullet(normal), gap - radius};
}

Touching WithTriangle(const btVector3& center, float radius, const btTriangleShape& triangle,
                      const btTransform& pose) {
    const btVector3 a = pose(triangle.m_vertices1[0]);
    const btVector3 b = pose(triangle.m_vertices1[1]);
    const btVector3 c = pose(triangle.m_vertices1[2]);
    btVector3 face = (b - a).cross(c - a);
    const float area = face.length();
    // A triangle without area has no normal, so straight up stands in and the division by zero is
    // avoided.
    face = area > 0.0F ? face / area : btVector3(0.0F, 1.0F, 0.0F);
    // The normal is turned to the side where the centre is, so the winding of the corners does not
    // matter.
    if (face.dot(center - a) < 0.0F) {
        face = -face;
    }
    return Around(center, radius, NearestOnTriangle(center, a, b, c), face);
}

/// With a box centre that lies inside, the way out is through the nearest face.
Touching WithBox(const btVector3& center, float radius, const btBoxShape& box,
                 const btTransform& pose) {
    const btVector3 local = pose.invXform(center);
    // Bullet keeps a box's extents with the margin taken off; this call adds it back, so the faces
    // are where the full box has them.
    const btVector3 reach = box.getHalfExtentsWithMargin();
    const btVector3 clamped(std::clamp(local.x(), -reach.x(), reach.x()),
                            std::clamp(local.y(), -reach.y(), reach.y()),
                            std::clamp(local.z(), -reach.z(), reach.z()));
    // Clamping moved the point, so the centre is outside and the clamped point is the nearest one.
    // The upward normal serves only when the two are closer than `kOnSurface`.
    if (clamped != local) {
        const btVector3 nearest = pose(clamped);
        return Around(center, radius, nearest, btVector3(0.0F, 1.0F, 0.0F));
    }
    // Inside, the axis with the least depth wins, and the lower axis on a tie. With half extents
    // (1, 2, 3) and a centre at (0.8, 0, 0) the depths are 0.2, 2 and 3, so the way out is along
    // x; a radius of 0.5 then gives a distance of -0.7.
    int axis = 0;
    float depth = reach[0] - std::abs(local[0]);
    for (int other = 1; other < 3; ++other) {
        if (const float d = reach[other] - std::abs(local[other]); d < depth) {
            depth = d;
            axis = other;
        }
    }
    const float side = local[axis] < 0.0F ? -1.0F : 1.0F;
    btVector3 onFace = local;
    onFace[axis] = side * reach[axis];
    const btVector3 normal = pose.getBasis().getColumn(axis) * side;
    return {FromBullet(pose(onFace)), FromBullet(normal), -depth - radius};
}

Touching WithSphere(const btVector3& center, float radius, const btSphereShape& other,
                    const btTransform& pose) {
    // The sphere's pose places its centre, so its rotation plays no part. Radii of 1 and 0.5 with
    // centres 1.2 apart give a distance of -0.3.
    const btVector3& otherCenter = pose.getOrigin();
    const btVector3 offset = center - otherCenter;
    const float length = offset.length();
    const btVector3 normal = length > kOnSurface ? offset / length : btVector3(0.0F, 1.0F, 0.0F);
    const float otherRadius = other.getRadius();
    return {FromBullet(otherCenter + normal * otherRadius), FromBullet(normal),
            length - radius - otherRadius};
}

}  // namespace

std::optional<Touching> SphereContact(const ConvexPiece& sphere, const ConvexPiece& obstacle) {
    // The order of the arguments matters: a box passed first with a sphere second gives an empty
    // result and is not swapped. The type checks must precede the casts, which check nothing
    // themselves.
    if (sphere.shape.getShapeType() != SPHERE_SHAPE_PROXYTYPE) {
        return std::nullopt;
    }
    const float radius = static_cast<const btSphereShape&>(sphere.shape).getRadius();
    const btVector3& center = sphere.pose.getOrigin();
    switch (obstacle.shape.getShapeType()) {
        case TRIANGLE_SHAPE_PROXYTYPE:
            return WithTriangle(center, radius, static_cast<const btTriangleShape&>(obstacle.shape),
                                obstacle.pose);
        case BOX_SHAPE_PROXYTYPE:
            return WithBox(center, radius, static_cast<const btBoxShape&>(obstacle.shape),
                           obstacle.pose);
        case SPHERE_SHAPE_PROXYTYPE:
            return WithSphere(center, radius, static_cast<const btSphereShape&>(obstacle.shape),
                              obstacle.pose);
        default:
            return std::nullopt;
    }
}

}  // namespace overcoat
