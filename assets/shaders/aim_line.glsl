// A ribbon with a dark hairline, so that it shows on bare floor and on paint alike. u is the distance along it in
// world units, v runs across it.
#include "include/translucent.glsl"

uniform float _DashLength;  // World units from one dash to the next; 0 draws a solid line.
uniform float _Hairline;    // The share of its half width that is dark.

#ifdef FRAGMENT
void main() {
    const float kDashesPerSecond = 2.0;
    float inside = 1.0 - abs(vUv.y * 2.0 - 1.0);
    if (_DashLength > 0.0) {
        float along = abs(fract(vUv.x / _DashLength - uTime * kDashesPerSecond) - 0.5);
        inside = min(inside, (along - 0.13) * 4.0);
    }
    vec4 hairline = vec4(0.08, 0.09, 0.2, _Color.a);
    vec4 color = mix(hairline, vColor, Ramp(0.7, 1.1, inside / _Hairline));
    fragColor = vec4(color.rgb, color.a * Ramp(0.0, 0.5, inside / _Hairline));
}
#endif
