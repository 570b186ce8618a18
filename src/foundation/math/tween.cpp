/*
 * Easing curves that turn a time, clamped to 0 to 1, into progress. Most families define only the
 * "in" curve and derive the others through `Out` and `InOut`; sine and elastic have their own
 * formulas, and bounce starts from its "out" curve. Back and elastic curves can leave the range 0
 * to 1 on the way. The jump curves rise to 1 at the middle and return to 0.
 */
#include "foundation/math/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/math/scalar.h"

namespace overcoat::FTween {
namespace {

/// The "out" form of an "in" curve: the same curve turned about its centre.
template <typename Curve>
float Out(Curve in, float time) {
    // `OutQuad(0.25)` is 1 - 0.75 * 0.75 = 0.4375.
    return 1.0F - in(1.0F - Clamp01(time));
}

/// The "in" curve over the first half and its "out" form over the second.
template <typename Curve>
float InOut(Curve in, float time) {
    const float doubled = 2.0F * Clamp01(time);
    // Both halves meet at 0.5. For `InOutQuad(0.75)`, `doubled` is 1.5, which gives 1 - 0.25 / 2 =
    // 0.875.
    return doubled < 1.0F ? in(doubled) / 2.0F : 1.0F - in(2.0F - doubled) / 2.0F;
}

// Exact comparison is enough, because the callers pass a time already clamped to these ends.
bool IsAtAnEnd(float unitTime) {
    return unitTime == 0.0F || unitTime == 1.0F;
}

/// The swing of the elastic curves at `offset` from the moment when it is widest.
float Swing(float offset, float amplitude, float period, float defaultPeriod) {
    const float length = period == 0.0F ? defaultPeriod : period;
    // A height of at least 1 keeps the argument of `asin` within its domain.
    const float height = std::max(amplitude, 1.0F);
    // The shift makes the swing -1 at offset 0 whatever the height, and the elastic curves rely on
    // that to join up. At height 1 it is a quarter of the period.
    const float shift = length / (2.0F * kPi) * std::asin(1.0F / height);
    return height * std::exp2(-10.0F * std::abs(offset)) *
           std::sin((offset - shift) * 2.0F * kPi / length);
}

}  // namespace

float InSine(float time) {
    return 1.0F - std::cos(Clamp01(time) * kPi / 2.0F);
}

float OutSine(float time) {
    return std::sin(Clamp01(time) * kPi / 2.0F);
}

float InOutSine(float time) {
    return (1.0F - std::cos(Clamp01(time) * kPi)) / 2.0F;
}

float InQuad(float time) {
    const float t = Clamp01(time);
    return t * t;
}

float OutQuad(float time) {
    return Out(InQuad, time);
}

float InOutQuad(float time) {
    return InOut(InQuad, time);
}

float InCubic(float time) {
    const float t = Clamp01(time);
    return t * t * t;
}

float OutCubic(float time) {
    return Out(InCubic, time);
}

float InOutCubic(float time) {
    return InOut(InCubic, time);
}

float InQuart(float time) {
    const float t = Clamp01(time);
    return t * t * t * t;
}

float OutQuart(float time) {
    return Out(InQuart, time);
}

float InOutQuart(float time) {
    return InOut(InQuart, time);
}

float InQuint(float time) {
    const float t = Clamp01(time);
    return t * t * t * t * t;
}

float OutQuint(float time) {
    return Out(InQuint, time);
}

float InOutQuint(float time) {
    return InOut(InQuint, time);
}

float InExpo(float time) {
    const float t = Clamp01(time);
    // The power alone would give 1/1024 at time 0, so the start is set to 0 by hand.
    return t == 0.0F ? 0.0F : std::exp2(10.0F * (t - 1.0F));
}

float OutExpo(float time) {
    return Out(InExpo, time);
}

float InOutExpo(float time) {
    return InOut(InExpo, time);
}

float InCirc(float time) {
    const float t = Clamp01(time);
    // The clamp keeps the root's argument from going negative.
    return 1.0F - std::sqrt(1.0F - t * t);
}

float OutCirc(float time) {
    return Out(InCirc, time);
}

float InOutCirc(float time) {
    return InOut(InCirc, time);
}

float InBack(float time, float amplitude) {
    const float t = Clamp01(time);
    // Dips below 0 until t passes amplitude / (amplitude + 1), and still ends at 1. With amplitude
    // 1.7, t = 0.5 gives 0.25 * (1.35 - 1.7) = -0.0875.
    return t * t * ((amplitude + 1.0F) * t - amplitude);
}

float OutBack(float time, float amplitude) {
    return Out([amplitude](float t) { return InBack(t, amplitude); }, time);
}

float InOutBack(float time, float amplitude) {
    return InOut([amplitude](float t) { return InBack(t, amplitude * 1.525F); }, time);
}

float InElastic(float time, float amplitude, float period) {
    const float t = Clamp01(time);
    // The offset runs from -1 up to 0, so the swing grows towards the end, where its -1 is negated
    // to 1. The ends are returned directly because the swing fades without reaching exactly 0.
    return IsAtAnEnd(t) ? t : -Swing(t - 1.0F, amplitude, period, 0.3F);
}

float OutElastic(float time, float amplitude, float period) {
    const float t = Clamp01(time);
    return IsAtAnEnd(t) ? t : Swing(t, amplitude, period, 0.3F) + 1.0F;
}

float InOutElastic(float time, float amplitude, float period) {
    const float t = Clamp01(time);
    if (IsAtAnEnd(t)) {
        return t;
    }
    const float offset = 2.0F * t - 1.0F;
    const float swing = Swing(offset, amplitude, period, 0.45F) / 2.0F;
    // At the middle the halved swing is -0.5, so both branches meet at 0.5.
    return offset < 0.0F ? -swing : swing + 1.0F;
}

float InBounce(float time) {
    return 1.0F - OutBounce(1.0F - Clamp01(time));
}

float OutBounce(float time) {
    // Stretching the time to 2.75 puts the bounces at 1, 2 and 2.5. The four arcs are parabolas
    // that reach 1 at those joins, so the curve has no jumps; time 0.5 becomes 1.375 and gives
    // 0.015625 + 0.75 = 0.765625.
    const float t = Clamp01(time) * 2.75F;
    const auto arc = [t](float centre, float height) {
        return (t - centre) * (t - centre) + height;
    };
    if (t < 1.0F) {
        return arc(0.0F, 0.0F);
    }
    if (t < 2.0F) {
        return arc(1.5F, 0.75F);
    }
    return t < 2.5F ? arc(2.25F, 0.9375F) : arc(2.625F, 0.984375F);
}

float InOutBounce(float time) {
    return InOut(InBounce, time);
}

float JumpLinear(float time) {
    const float fromMiddle = 2.0F * Clamp01(time) - 1.0F;
    // A parabola: time 0.25 is -0.5 from the middle and gives 0.75.
    return 1.0F - fromMiddle * fromMiddle;
}

float JumpSine(float time) {
    // Unlike the parabola, this leaves and reaches 0 with no slope; time 0.25 gives 0.5.
    return (std::cos(2.0F * kPi * Clamp01(time) + kPi) + 1.0F) / 2.0F;
}

}  // namespace overcoat::FTween
