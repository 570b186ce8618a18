// Lights that run round the Y axis, as on a fairground ride, on the clock _MyTime (seconds since
// BackgroundTimer was switched on), fading in over the first moment.
#include "include/common.glsl"

uniform vec4 _Color = vec4(1.0, 0.79, 0.16, 1.0);  // Between the lights.
uniform vec4 _LightColor = vec4(1.0, 0.97, 0.85, 1.0);
uniform float _MyTime;
uniform float _Lights = 24.0;  // Round the axis.
uniform float _Speed = 1.5;    // Lights passed a second.

VARYING vec3 vLocal;

#ifdef VERTEX
void main() {
    vLocal = aPosition;
    gl_Position = ToClip(WorldPosition());
}
#else
void main() {
    const float kTau = 6.2831853;
    const float kFadeIn = 0.6;  // Seconds.
    float turn = atan(vLocal.z, vLocal.x) / kTau;
    float phase = fract(turn * _Lights - _MyTime * _Speed);
    float light = Ramp(0.2, 0.4, phase) * (1.0 - Ramp(0.6, 0.8, phase)) * Ramp(0.0, kFadeIn, _MyTime);
    fragColor = vec4(mix(_Color.rgb, _LightColor.rgb, light), 1.0);
}
#endif
