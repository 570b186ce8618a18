// Fades a floor's ripples and adds up to CAPACITY new ones. A texel holds the strongest ripple that reaches it:
// red and green are the way from its source in radiuses, around 0.5; blue is its life left; alpha is its strength.
#include "include/mask_pass.glsl"

#ifdef FRAGMENT
uniform vec3 _Position[CAPACITY];
uniform vec3 _PreviousPosition[CAPACITY];
uniform float _Radius[CAPACITY];
uniform int _Count;
uniform float _Fade;  // The life that passes in this frame.

void main() {
    vec4 ripple = Previous();
    ripple.b = Saturate(ripple.b - _Fade);
    ripple.a = ripple.b * Saturate(1.0 - length(ripple.rg * 2.0 - 1.0));
    for (int i = 0; i < _Count; ++i) {
        vec2 way = FromSegment(vWorld - _Position[i], _PreviousPosition[i] - _Position[i]).xz / max(_Radius[i], 0.01);
        float strength = 1.0 - length(way);
        float takeover = ripple.a > 0.0 ? Saturate(4.0 * (strength - ripple.a)) : step(0.0, strength);
        ripple = mix(ripple, vec4(0.5 + 0.5 * way, 1.0, strength), takeover);
    }
    fragColor = ripple;
}
#endif
