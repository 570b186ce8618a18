/*
 * Runs the menu's particle effects on a bare canvas for fixed times and reads the position, scale,
 * size and colour of their children. The burst is started by hand, while the twinkling stars and
 * the streaks run by themselves once built.
 */
#include "progression/effects/ui_particles.h"

#include "platform/ui/image.h"
#include "scenes/menu/ui_effects.h"
#include "support/ui_fixture.h"

namespace overcoat {
namespace {

using UiParticles = UiFixture;

TEST_F(UiParticles, ABurstFliesOnceAndEndsUnseenAtTheCentre) {
    KnobParticles& burst = BuildStarBurst(canvas);
    const SceneObject& star = burst.Object().Child(0);
    burst.StartAnimation();
    RunFor(0.5F);
    EXPECT_GT(star.LocalPosition().Length(), 10.0F);
    // A start during the flight is ignored. Were it obeyed, the star would again be more than 10
    // from the centre half a second later, as measured above.
    burst.StartAnimation();
    RunFor(0.5F);
    EXPECT_EQ(star.LocalPosition(), Vec3{});
    EXPECT_EQ(star.Get<ui::Image>().GetColor().a, 0.0F);
}

TEST_F(UiParticles, AResetCallsABurstBackAndStarsTwinkleOnlyWhileTheirFlagIsSet) {
    KnobParticles& burst = BuildStarBurst(canvas);
    burst.StartAnimation();
    RunFor(0.3F);
    burst.ResetAnimation();
    RunFor(0.3F);
    EXPECT_EQ(burst.Object().Child(0).LocalPosition(), Vec3{});

    SceneObject& still = kit::Group(canvas, "still", kit::Sized({})).Object();
    SceneObject& star = kit::Group(still, "star", kit::Sized({30, 30})).Object();
    star.Add<ui::Image>(ui::Image::Settings{});
    // A scale the star is given beforehand, so that any write by the animation would show; the
    // settings leave the flag unset.
    star.SetUniformScale(0.5F);
    still.Add<StarParticle>(StarParticle::Settings{.sizeByLifeTime = {.keys = {{0.0F, 1.0F}}}});
    RunFor(0.5F);
    EXPECT_EQ(star.LocalScale().x, 0.5F);
}

TEST_F(UiParticles, StarsStartOneAfterAnotherAndStreaksGetTheirLengthAfterOneLife) {
    BuildTwinkle(canvas);
    BuildShine(canvas);
    // Children are found by build order: the twinkle is child 0 and the shine child 1.
    const SceneObject& stars = canvas.Object().Child(0);
    const auto& streak = canvas.Object().Child(1).Child(0).Get<ui::RectTransform>();
    const Vec3 firstPlace = stars.Child(0).LocalPosition();
    RunFor(0.3F);
    EXPECT_GT(stars.Child(0).LocalScale().x, 0.0F);
    EXPECT_EQ(stars.Child(1).LocalScale().x, 0.0F);
    EXPECT_EQ(streak.Size().x, 0.0F);
    // 1.4 seconds in all: the first star has begun another life at a new place, and the streak has
    // its length.
    RunFor(1.1F);
    EXPECT_NE(stars.Child(0).LocalPosition(), firstPlace);
    EXPECT_GE(streak.Size().x, 260.0F);
}

}  // namespace
}  // namespace overcoat
