#pragma once

/// Easing curves from 0 to 1. Each clamps `time` to 0..1 first.
namespace overcoat::FTween {

float InSine(float time);
float OutSine(float time);
float InOutSine(float time);
float InQuad(float time);
float OutQuad(float time);
float InOutQuad(float time);
float InCubic(float time);
float OutCubic(float time);
float InOutCubic(float time);
float InQuart(float time);
float OutQuart(float time);
float InOutQuart(float time);
float InQuint(float time);
float OutQuint(float time);
float InOutQuint(float time);
float InExpo(float time);
float OutExpo(float time);
float InOutExpo(float time);
float InCirc(float time);
float OutCirc(float time);
float InOutCirc(float time);

/// `amplitude` sets how far the curve overshoots; 1.7 gives about a tenth.
float InBack(float time, float amplitude);
float OutBack(float time, float amplitude);
float InOutBack(float time, float amplitude);

/// An `amplitude` below 1 acts as 1; a `period` of 0 picks a lively default.
float InElastic(float time, float amplitude = 1.5F, float period = 1.0F);
float OutElastic(float time, float amplitude = 1.5F, float period = 1.0F);
float InOutElastic(float time, float amplitude = 1.5F, float period = 1.0F);

float InBounce(float time);
float OutBounce(float time);
float InOutBounce(float time);

/// Humps: 0 at both ends and 1 in the middle.
float JumpLinear(float time);
float JumpSine(float time);

}  // namespace overcoat::FTween
