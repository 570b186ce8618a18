/*
 * Pins down the conventions of the maths types: the hand and order of rotations, what degenerate
 * vectors give, how curves act outside their keys and where whole-number ranges end. The expected
 * values are simple enough to work out by hand.
 */
#include <set>

#include "platform/math/curve.h"
#include "platform/math/quat.h"
#include "platform/math/random.h"
#include "support/near.h"

namespace overcoat {
namespace {

TEST(QuatTest, TurnsAreLeftHandedAndAppliedZThenXThenY) {
    EXPECT_THAT(Quat::Euler(0, 90, 0) * Vec3::Forward(), IsNear({1, 0, 0}));
    EXPECT_THAT(Quat::Euler(90, 0, 0) * Vec3::Forward(), IsNear({0, -1, 0}));
    // Z takes +X to +Y, X takes that to +Z, and Y takes that back to +X. The reverse order would
    // end at -X.
    EXPECT_THAT(Quat::Euler(90, 90, 90) * Vec3::Right(), IsNear({1, 0, 0}));
    EXPECT_FLOAT_EQ(SignedAngle(Vec3::Forward(), Vec3::Right(), Vec3::Up()), 90.0F);
}

TEST(QuatTest, EulerAnglesReadBackInOneTurn) {
    // Angles come back between 0 and 360: -30 reads as 330 and -100 as 260.
    EXPECT_THAT(Quat::Euler(-30, -100, 45).EulerAngles(), IsNear({330, 260, 45}));
    // At a pitch of 90 yaw and roll turn about the same line, so the split is ambiguous. All of it
    // must go to yaw, within a wider tolerance.
    EXPECT_THAT(Quat::Euler(90, 40, 0).EulerAngles(), IsNear({90, 40, 0}, 0.01F));
    EXPECT_THAT(Quat::Euler(0, 360, 0).EulerAngles(), IsNear({0, 0, 0}));
}

TEST(QuatTest, DegenerateDirectionsGiveUsableRotations) {
    EXPECT_EQ(Vec3{}.Normalized(), Vec3{});
    // A zero vector has no direction, so the default rotation is returned instead of NaN.
    EXPECT_EQ(Quat::LookRotation({}), Quat{});
    // These are the awkward cases: parallel to up, exactly opposite to forward, which leaves the
    // turning axis open, and a vector that isn't of unit length.
    for (const Vec3 direction : {Vec3{0, 1, 0}, Vec3{0, 0, -1}, Vec3{3, -2, 1}}) {
        const Vec3 unit = direction.Normalized();
        EXPECT_THAT(Quat::LookRotation(direction) * Vec3::Forward(), IsNear(unit));
        EXPECT_THAT(Quat::FromTo(Vec3::Forward(), direction) * Vec3::Forward(), IsNear(unit));
    }
}

TEST(CurveTest, PassesThroughItsKeysAndHoldsBeyondThem) {
    for (const auto interpolation : {Interpolation::Linear, Interpolation::Smooth}) {
        const Curve curve{{{0, 1}, {1, 3}, {3, 0}}, interpolation};
        EXPECT_FLOAT_EQ(curve.Evaluate(-1.0F), 1.0F);
        EXPECT_FLOAT_EQ(curve.Evaluate(1.0F), 3.0F);
        // Halfway between 1 and 3 is 2. The tolerance leaves room for the smooth curve to stray
        // from the straight line.
        EXPECT_NEAR(curve.Evaluate(0.5F), 2.0F, 0.1F);
        EXPECT_FLOAT_EQ(curve.Evaluate(9.0F), 0.0F);
    }
}

TEST(RandomTest, WholeRangesExcludeTheirUpperEnd) {
    RandomStream random(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        seen.insert(random.Range(-1, 2));
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // An empty range gives its lower end.
    EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace overcoat
