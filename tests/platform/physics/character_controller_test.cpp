/*
 * Moves a capsule through built obstacles and compares where it ends up with positions worked out
 * from the geometry. Run makes a sideways move and then a downward one in each frame, so the
 * capsule is pressed to the ground all the time. The tests rely on full travel: a lost fraction of
 * a step shows up in the final position.
 */
#include "platform/physics/character_controller.h"

#include "platform/math/random.h"
#include "support/blocks.h"
#include "support/near.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

class CharacterControllerTest : public RuntimeFixture {
protected:
    CharacterControllerTest() { AddMeshFloor(80); }

    /// Runs at 12 units a second under a constant fall, as the player does.
    Vec3 Run(Vec3 direction, int frames) {
        for (int i = 0; i < frames; ++i) {
            // A zero direction stays zero when normalised, so Run({}, n) just lets the walker fall
            // or settle.
            controller.Move(direction.Normalized() * 0.2F);
            controller.Move(Vec3::Down() * 1.14F);
        }
        return walker.Position();
    }

    SceneObject& walker = Scene::Create("Walker");
    // The centre is at half the height, which puts the feet at the object's origin.
    CharacterController& controller = walker.Add<CharacterController>(
        CharacterController::Settings{.center = {0, 2.33F, 0}, .radius = 1.5F, .height = 4.66F});
};

TEST_F(CharacterControllerTest, LosesNoGroundOnSeamsStepsOrRamps) {
    AddBlock({10, 0, 0}, {4, 1, 20});
    AddBlock({14, 0, 0}, {4, 1, 20});
    AddBlock({30, 0, 0}, {20, 0.2F, 20}, Quat::Euler(0, 0, 30));
    walker.SetPosition({-10, 0, 3});
    // 110 frames of 0.2 are 22 units, from -10 to 12. That is over the step's edge and onto the
    // seam between the blocks, with nothing lost.
    EXPECT_THAT(Run(Vec3::Right(), 110), IsNear({12, 0.5F, 3}, 0.06F));
    const Vec3 onRamp = Run(Vec3::Right(), 115);
    // 23 more units lead to 35, so the climb costs no sideways travel. The surface there is about
    // 3 high, and the round foot rests some 0.23 above it on a slope of 30 degrees.
    EXPECT_THAT(onRamp, IsNear({35, 3.25F, 3}, 0.1F));
    EXPECT_THAT(Run({}, 60), IsNear(onRamp, 0.01F)) << "it stands still on a slope";
    EXPECT_TRUE(controller.IsGrounded());
    EXPECT_THAT(Run(Vec3::Right(), 50), IsNear({45, 0, 3}, 1.5F)) << "it drops off the end";
}

TEST_F(CharacterControllerTest, SlidesAlongWallsAndRestsInCorners) {
    for (const float z : {0.0F, 10.0F, 20.0F}) {
        AddBlock({4, 0.5F, z}, {1, 1, 10});
    }
    AddBlock({0, 0, 25}, {20, 10, 1}, Quat::Euler(0, 20, 0));
    // The blocks' near face is at x = 3.5 and 1 high. The round foot meets that edge 1.41 from its
    // axis, so x stops near 2.07, while z gets its full 100 * 0.2 * 0.707 = 14.14 past the seams.
    EXPECT_THAT(Run({1, 0, 1}, 100), IsNear({2.07F, 0, 14.14F}, 0.1F));
    const Vec3 corner = Run({1, 0, 1}, 100);
    EXPECT_THAT(Run({1, 0, 1}, 7), IsNear(corner, 0.01F));
    // Being pushed into the corner mustn't lift the walker up the walls.
    EXPECT_LT(corner.y, 0.05F);
}

TEST_F(CharacterControllerTest, PassesUnderAFenceOnlyWhenSmallAndIsPushedOutWhenItGrows) {
    AddBlock({5, 3.5F, 0}, {0.4F, 4, 40});
    // The fence hangs 1.5 above the floor with its near face at 4.8, so a radius of 1.5 stops the
    // tall capsule at about 3.3.
    EXPECT_LT(Run(Vec3::Right(), 60).x, 3.4F);
    controller.Resize({0, 0.59F, 0}, 0.5F, 1.18F);
    EXPECT_GT(Run(Vec3::Right(), 10).x, 5.1F);
    controller.Resize({0, 2.33F, 0}, 1.5F, 4.66F);
    // It grew while just past the fence's middle, so the shortest way out is onwards: 5.2 + 1.5 =
    // 6.7.
    EXPECT_THAT(Run({}, 5), IsNear({6.72F, 0, 0}, 0.1F));
}

TEST_F(CharacterControllerTest, NeverLeavesAClutteredYard) {
    for (int side = 0; side < 4; ++side) {
        const Quat turn = Quat::Euler(0, 90.0F * static_cast<float>(side), 0);
        AddBlock(turn * Vec3{0, 10, 15}, {40, 20, 0.1F}, turn);
    }
    for (int i = 0; i < 10; ++i) {
        // Z starts at 4 to keep the middle, where the walker begins, fairly clear.
        const Vec3 place{Random::Range(-15.0F, 15.0F), 0, Random::Range(4.0F, 15.0F)};
        AddBlock(place, {6, 2, 3}, Quat::Euler(Random::InsideUnitSphere() * 90));
    }
    for (int leg = 0; leg < 300; ++leg) {
        const Vec2 way = Random::InsideUnitCircle();
        const Vec3 position = Run({way.x, 0, way.y}, 40);
        // The walls' inner faces are at 14.95, and a radius of 1.5 leaves 13.45 for the walker's
        // centre.
        ASSERT_LT(std::max(std::abs(position.x), std::abs(position.z)), 13.5F);
        ASSERT_GT(position.y, -0.01F);
    }
}

}  // namespace
}  // namespace overcoat
