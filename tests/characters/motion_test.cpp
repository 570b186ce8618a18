#include "characters/model/health_controller.h"
#include "characters/motion/ping_pong_mover.h"
#include "characters/motion/wobble_head.h"
#include "platform/core/time.h"
#include "support/near.h"
#include "support/ui_fixture.h"

namespace overcoat {

namespace {

using MotionTest = UiFixture;

TEST_F(MotionTest, APingPongStartsAtItsFarEndAndIgnoresTheTimeScale) {
    SceneObject& prop = Scene::Create("Props").AddChild("Prop", {0, 5, 0});
    prop.Add<PingPongMover>(PingPongMover::Settings{.amplitude = 2.0F});
    EXPECT_THAT(prop.LocalPosition(), IsNear({0, 7, 0}));
    Time::SetScale(0.0F);
    RunFor(0.5F);
    EXPECT_NEAR(prop.LocalPosition().y, 3.0F, 0.05F);
}

TEST_F(MotionTest, AWobbleSurvivesAFrameOfNoLength) {
    SceneObject& head = Scene::Create("Head");
    head.Add<WobbleHead>(WobbleHead::Settings{.maxWobble = 10.0F});
    Time::SetScale(0.0F);
    RunFrames(2);
    Time::SetScale(1.0F);
    head.SetPosition({1, 0, 0});
    RunFor(0.2F);
    EXPECT_GT(Angle(head.Rotation(), Quat{}), 1.0F);
}

TEST_F(MotionTest, TheHealthBarsTrailWaitsAndThenFollows) {
    ui::Image& slow = kit::Solid(canvas, kit::Stretch(), {});
    ui::Image& fast = kit::Solid(canvas, kit::Stretch(), {});
    auto& bar = canvas.Object().Add<HealthController>(HealthController::Settings{},
                                                      HealthController::Links{fast, slow});
    bar.Hit(25.0F);
    RunFor(0.4F);
    EXPECT_EQ(fast.FillAmount(), 0.75F);
    EXPECT_EQ(slow.FillAmount(), 1.0F);
    RunFor(0.7F);
    EXPECT_EQ(slow.FillAmount(), 0.75F);
}

}  // namespace

}  // namespace overcoat
