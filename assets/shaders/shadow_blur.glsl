// One direction of the shadow map's blur: red is averaged, green takes the maximum.
#include "include/full_target.glsl"

uniform vec4 _Step;  // From one tap to the next, in texture coordinates.

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
    vec2 result = vec2(0.0);
    for (int tap = -3; tap <= 3; ++tap) {
        vec2 heights = texture(_MainTex, vUv + _Step.xy * float(tap)).rg;
        result = vec2(result.x + heights.x * float(4 - abs(tap)) / 16.0, max(result.y, heights.y));
    }
    fragColor = vec4(result, 0.0, 1.0);
}
#endif
