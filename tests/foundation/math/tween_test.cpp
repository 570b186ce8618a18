/*
 * Compares each easing curve with known values at a quarter and three quarters of its run, and
 * checks that input outside 0 to 1 is clamped to the ends.
 */
#include "foundation/math/tween.h"

#include <gtest/gtest.h>

#include <vector>

namespace overcoat {
namespace {

using namespace FTween;

TEST(TweenTest, EachCurveRunsFrom0To1ThroughItsKnownValues) {
    struct Case {
        float (*curve)(float);
        float atQuarter;
        float atThreeQuarters;
    };
    // The values are rounded to four places, hence the tolerance of 1e-4. InQuart at 0.25 is 0.25
    // to the fourth power, 0.0039. Back and elastic curves may leave the range from 0 to 1 on the
    // way, as OutBack does with 1.125. Lambdas without captures fix the extra parameters and still
    // convert to the plain function pointer.
    const std::vector<Case> cases = {
        {InSine, 0.0761F, 0.6173F},
        {OutSine, 0.3827F, 0.9239F},
        {InOutSine, 0.1464F, 0.8536F},
        {OutQuad, 0.4375F, 0.9375F},
        {InOutCubic, 0.0625F, 0.9375F},
        {InQuart, 0.0039F, 0.3164F},
        {OutQuint, 0.7627F, 0.999F},
        {OutExpo, 0.8232F, 0.9945F},
        {InOutExpo, 0.0156F, 0.9844F},
        {InOutCirc, 0.067F, 0.933F},
        {OutBounce, 0.4727F, 0.9727F},
        {InOutBounce, 0.1172F, 0.8828F},
        {[](float t) { return OutBack(t, 3); }, 1.0F, 1.125F},
        {[](float t) { return InOutBack(t, 2); }, -0.1281F, 1.1281F},
        {[](float t) { return OutElastic(t); }, 1.1976F, 0.9938F},
        {[](float t) { return InElastic(t, 0.5F, 0); }, -0.0055F, 0.0884F},
        {[](float t) { return InOutElastic(t, 1, 0); }, 0.012F, 0.988F}};
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases.data());
        EXPECT_NEAR(test.curve(-1), 0.0F, 1e-6F);
        EXPECT_NEAR(test.curve(0.25F), test.atQuarter, 1e-4F);
        EXPECT_NEAR(test.curve(0.75F), test.atThreeQuarters, 1e-4F);
        EXPECT_NEAR(test.curve(2), 1.0F, 1e-6F);
    }
}

}  // namespace

}  // namespace overcoat
