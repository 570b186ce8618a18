/*
 * Checks the components that move, turn or animate things: bobbing props, wobbling heads, rolling
 * drums, the walk blend and the trail of the health bar. Each test puts a component on a fresh
 * object, runs frames or seconds, and compares the pose or value with one worked out from the
 * settings. Some tests stop the time scale to show which motions depend on it and which must
 * survive it.
 */
#include "characters/look/walk_animator.h"
#include "characters/model/health_controller.h"
#include "characters/motion/ping_pong_mover.h"
#include "characters/motion/prop_motions.h"
#include "characters/motion/wobble_head.h"
#include "platform/animation/animator.h"
#include "platform/core/time.h"
#include "platform/physics/rigid_body.h"
#include "scenes/characters/display_character.h"
#include "scenes/paint/paint_services.h"
#include "support/near.h"
#include "support/ui_fixture.h"

namespace overcoat {

namespace {

using MotionTest = UiFixture;

TEST_F(MotionTest, APingPongStartsAtItsFarEndAndIgnoresTheTimeScale) {
    SceneObject& prop = Scene::Create("Props").AddChild("Prop", {0, 5, 0});
    prop.Add<PingPongMover>(PingPongMover::Settings{.amplitude = 2.0F});
    // No frame has run yet, so adding the component alone has to place the prop at 5 + 2 = 7.
    EXPECT_THAT(prop.LocalPosition(), IsNear({0, 7, 0}));
    Time::SetScale(0.0F);
    RunFor(0.5F);
    // With scaled time at a standstill, half a second of real time brings the prop to its other
    // end, 5 - 2 = 3.
    EXPECT_NEAR(prop.LocalPosition().y, 3.0F, 0.05F);
}

TEST_F(MotionTest, AWobbleSurvivesAFrameOfNoLength) {
    SceneObject& head = Scene::Create("Head");
    head.Add<WobbleHead>(WobbleHead::Settings{.maxWobble = 10.0F});
    // These frames have a length of zero. A speed found by dividing by that length would not be a
    // number and could stay in the wobble for good; the last check would then fail, since no
    // comparison with such a value is true.
    Time::SetScale(0.0F);
    RunFrames(2);
    Time::SetScale(1.0F);
    head.SetPosition({1, 0, 0});
    RunFor(0.2F);
    EXPECT_GT(Angle(head.Rotation(), Quat{}), 1.0F);
}

TEST_F(MotionTest, ASwayDiesDownThoughItCrossesUprightOverAndOver) {
    SceneObject& head = Scene::Create("Head");
    head.Add<WobbleHead>(WobbleHead::Settings{.maxWobble = 2.0F, .wobbleSpeed = 2.0F});
    RunFrames(2);
    head.SetPosition({1, 0, 0});
    RunFor(0.5F);
    EXPECT_GT(Angle(head.Rotation(), Quat{}), 0.1F);
    // The sway passes through upright many times on its way, so a single small angle would prove
    // little. After 12 seconds it must have died away.
    RunFor(12.0F);
    EXPECT_LT(Angle(head.Rotation(), Quat{}), 0.01F);
}

TEST_F(MotionTest, ADrumRollsInPlaceAndIsHeldOnlyPastTheLimitOnItsOwnSide) {
    struct Case {
        float minRotation, maxRotation, start, after;  ///< Degrees of the local X angle.
    };
    // An angle is checked only against the limit on its own side of zero. With limits of 20 and 60
    // a start of 10 is below the minimum, yet it stays, because a positive angle is held only by
    // the maximum. With -180 and 30 a start of 40 is brought back to 30, and the negative cases
    // mirror this.
    for (const Case& drum :
         {Case{-180, 180, 10, 10}, Case{20, 60, 10, 10}, Case{-60, -20, -10, -10},
          Case{-180, 30, 40, 30}, Case{-30, 180, -40, -30}}) {
        SCOPED_TRACE(drum.start);
        SceneObject& object = Scene::Create("Drum");
        object.SetPosition({0, 3, 0});
        object.SetLocalEulerAngles({drum.start, 0, 0});
        object.Add<RigidBody>(RigidBody::Settings{.mass = 10, .useGravity = false});
        object.Add<ValikRotator>(ValikRotator::Settings{drum.minRotation, drum.maxRotation});
        RunFrames(1);
        // Euler angles may be read as 350 where the case says -10; DeltaAngle brings both to the
        // same signed value.
        EXPECT_NEAR(DeltaAngle(0, object.LocalEulerAngles().x), drum.after, 0.01F);
        object.Destroy();
    }

    SceneObject& roller = Scene::Create("Roller");
    roller.SetPosition({0, 3, 0});
    // Gravity is not switched off for this body, unlike the drums above, yet it must stay at a
    // height of 3 while it turns.
    roller.Add<RigidBody>(RigidBody::Settings{.mass = 10});
    roller.Add<ValikRotator>(ValikRotator::Settings{});
    RunFor(1.0F);
    EXPECT_THAT(roller.Position(), IsNear({0, 3, 0}));
    EXPECT_GT(Angle(roller.Rotation(), Quat{}), 30.0F);
    EXPECT_EQ(roller.Get<RigidBody>().CentreOfMass(), Vec3{});
}

TEST_F(MotionTest, AWalkFollowsTheDirectionOfAnyTravelAndStandsOnlyWithoutOne) {
    struct Case {
        Vec3 velocity;  ///< Units per second, in the world.
        float x, y;     ///< The blend after a second.
    };
    BuildColorContainer(Scene::Create("Paint"));
    // Only the direction on the ground counts. A speed of 0.1 and one of 12 both end at a full 1,
    // the fall of -5 is ignored, and no velocity at all gives 0 on both axes.
    for (const Case& walk : {Case{{0.1F, 0, 0}, 1, 0}, Case{{0, -5, 12}, 0, 1},
                             Case{{0, 0, -0.05F}, 0, -1}, Case{{}, 0, 0}}) {
        SCOPED_TRACE(walk.velocity.Length());
        SceneObject& robot = Scene::Create("Bot");
        const CharacterModel model = BuildCharacterModel(robot, "character");
        auto& walker = robot.Add<BotAnimator>(model.animator);
        // The blend approaches its target over several frames, so the velocity is passed in again
        // for each of them.
        for (int frame = 0; frame < 60; ++frame) {
            walker.Animate(walk.velocity);
            RunFrames(1);
        }
        EXPECT_NEAR(model.animator->GetFloat("X"), walk.x, 0.01F);
        EXPECT_NEAR(model.animator->GetFloat("Y"), walk.y, 0.01F);
        robot.Destroy();
    }
}

TEST_F(MotionTest, TheHealthBarsTrailWaitsAndThenFollows) {
    ui::Image& slow = kit::Solid(canvas, kit::Stretch(), {});
    ui::Image& fast = kit::Solid(canvas, kit::Stretch(), {});
    auto& bar = canvas.Object().Add<HealthController>(HealthController::Settings{},
                                                      HealthController::Links{fast, slow});
    bar.Hit(25.0F);
    RunFor(0.4F);
    // A hit of 25 out of 100 shows on the fast bar at once. The slow one still stands at 1 after
    // 0.4 seconds and has caught up by 1.1.
    EXPECT_EQ(fast.FillAmount(), 0.75F);
    EXPECT_EQ(slow.FillAmount(), 1.0F);
    RunFor(0.7F);
    EXPECT_EQ(slow.FillAmount(), 0.75F);
}

}  // namespace

}  // namespace overcoat
