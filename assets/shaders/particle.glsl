// Particles drawn from a formula: a wet drop, or by keyword a PUFF of smoke, a soft GLOW, a STAR, a RING or a FLAKE.
#include "include/translucent.glsl"

#ifdef FRAGMENT
void main() {
    vec2 place = vUv * 2.0 - 1.0;
    float radius = length(place);
    vec3 color = vColor.rgb;
#if defined(GLOW)
    float cover = Saturate(1.0 - radius) * Saturate(1.0 - radius);
#elif defined(PUFF)
    float cover = 1.0 - Ramp(0.8, 1.0, radius);
    color *= mix(vec3(0.8, 0.83, 0.93), vec3(1.0), 1.0 - Ramp(0.8, 0.95, length(place - vec2(-0.15, 0.25))));
#elif defined(STAR)
    float cover = 1.0 - Ramp(0.9, 1.0, sqrt(abs(place.x)) + sqrt(abs(place.y)));
#elif defined(RING)
    float cover = 1.0 - Ramp(0.06, 0.1, abs(radius - 0.88));
#elif defined(FLAKE)
    float cover = 1.0 - Ramp(0.85, 1.0, max(abs(place.x), 1.7 * abs(place.y)));
#else
    float cover = 1.0 - Ramp(0.85, 1.0, radius);
    color *= mix(0.6 + 0.25 * color, vec3(1.0), 1.0 - Ramp(0.75, 1.05, length(place - vec2(-0.15, 0.25))));
    color = mix(color, vec3(1.0), 0.85 * (1.0 - Ramp(0.16, 0.28, length(place - vec2(-0.3, 0.38)))));
#endif
    fragColor = vec4(color, vColor.a * cover);
}
#endif
