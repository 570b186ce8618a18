#include "progression/effects/ui_particles.h"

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
    burst.StartAnimation();
    RunFor(0.5F);
    EXPECT_EQ(star.LocalPosition(), Vec3{});
    EXPECT_EQ(star.Get<ui::Image>().GetColor().a, 0.0F);
}

TEST_F(UiParticles, StarsStartOneAfterAnotherAndStreaksGetTheirLengthAfterOneLife) {
    BuildTwinkle(canvas);
    BuildShine(canvas);
    const SceneObject& stars = canvas.Object().Child(0);
    const auto& streak = canvas.Object().Child(1).Child(0).Get<ui::RectTransform>();
    const Vec3 firstPlace = stars.Child(0).LocalPosition();
    RunFor(0.3F);
    EXPECT_GT(stars.Child(0).LocalScale().x, 0.0F);
    EXPECT_EQ(stars.Child(1).LocalScale().x, 0.0F);
    EXPECT_EQ(streak.Size().x, 0.0F);
    RunFor(1.1F);
    EXPECT_NE(stars.Child(0).LocalPosition(), firstPlace);
    EXPECT_GE(streak.Size().x, 260.0F);
}

}  // namespace
}  // namespace overcoat
