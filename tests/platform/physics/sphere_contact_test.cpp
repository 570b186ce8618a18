/*
 * Checks SphereContact against GeneralContact by handing both the same pair of pieces and
 * comparing the distance, normal and point they report. A grid of sphere positions is run past
 * three obstacles in turn. A second test covers a pair that SphereContact must decline with an
 * empty optional.
 */
#include "platform/physics/detail/sphere_contact.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <gtest/gtest.h>

#include "platform/physics/detail/bullet_math.h"

namespace overcoat {
namespace {

/// A sphere of radius 0.3 at points around, on and inside each obstacle, which stands turned.
TEST(SphereContactTest, AgreesWithTheGeneralAlgorithmAroundATriangleABoxAndASphere) {
    btSphereShape ball(0.3F);
    btTriangleShape triangle({0, 0, 0}, {2, 0, 0}, {0, 0, 1.5F});
    // Bullet pads convex shapes with a margin, 0.04 by default; at zero the triangle stays a flat
    // face and no padding enters the distances.
    triangle.setMargin(0.0F);
    btBoxShape box({1.0F, 0.5F, 0.75F});
    box.setMargin(0.005F);
    btSphereShape other(0.8F);
    const btTransform pose = ToBullet({0.5F, 1.0F, -0.25F}, Quat::Euler(20.0F, 35.0F, -10.0F));
    int compared = 0;
    for (const btConvexShape* obstacle :
         {static_cast<const btConvexShape*>(&triangle), static_cast<const btConvexShape*>(&box),
          static_cast<const btConvexShape*>(&other)}) {
        // Nine steps in x, seven in y and six in z give 378 positions an obstacle, 1134 in all.
        // The grid moves with the obstacle but does not turn with it.
        for (float x = -1.5F; x <= 2.5F; x += 0.45F) {
            for (float y = -1.2F; y <= 1.2F; y += 0.35F) {
                for (float z = -1.25F; z <= 2.0F; z += 0.55F) {
                    const ConvexPiece sphere{
                        ball, ToBullet(Vec3{x, y, z} + Vec3{0.5F, 1.0F, -0.25F}, {})};
                    const ConvexPiece piece{*obstacle, pose};
                    const std::optional<Touching> exact = SphereContact(sphere, piece);
                    ASSERT_TRUE(exact.has_value());
                    const std::optional<Touching> found = GeneralContact(sphere, piece);
                    ASSERT_TRUE(found.has_value());
                    const Touching& general = *found;
                    // The box's rounding, 0.005 units, shows at its corners.
                    EXPECT_NEAR(exact->distance, general.distance, 0.005F)
                        << x << " " << y << " " << z;
                    // Normals and points are compared only across a clear gap, since in an overlap
                    // several ways out can be equally short. A dot product over 0.99 means within
                    // about eight degrees.
                    if (general.distance > 0.01F) {
                        EXPECT_GT(Dot(exact->normal, general.normal), 0.99F)
                            << x << " " << y << " " << z;
                        EXPECT_LT(Distance(exact->point, general.point), 0.01F)
                            << x << " " << y << " " << z;
                    }
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, 1000);
}

TEST(SphereContactTest, LeavesOtherPairsToTheGeneralAlgorithm) {
    btSphereShape ball(0.3F);
    btBoxShape box({1.0F, 1.0F, 1.0F});
    const btTransform at = btTransform::getIdentity();
    // The sphere has to be the first piece; here the box is.
    EXPECT_FALSE(SphereContact({box, at}, {ball, at}).has_value());
}

}  // namespace
}  // namespace overcoat
