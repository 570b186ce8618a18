// A ribbon with soft sides. u is the distance along it in world units, v runs across it.
#include "include/translucent.glsl"

uniform float _DashLength;  // World units from one dash to the next; 0 draws a solid line.
uniform float _DashSpeed;   // Dashes a second.

#ifdef FRAGMENT
void main() {
    float side = 1.0 - Ramp(0.6, 1.0, abs(vUv.y * 2.0 - 1.0));
    float dash = _DashLength > 0.0 ? Ramp(0.16, 0.22, abs(fract(vUv.x / _DashLength - uTime * _DashSpeed) - 0.5)) : 1.0;
    fragColor = vec4(vColor.rgb, vColor.a * side * dash);
}
#endif
