// The look of a body of wet paint: streams, drops, splashes and bullets.
#include "include/lighting.glsl"

uniform vec4 _Color = vec4(1.0, 1.0, 1.0, 1.0);
uniform vec4 _GlowColor = vec4(1.0, 1.0, 1.0, 1.0);
uniform float _GlowPower = 3.0;  // The higher, the thinner the glowing rim.
uniform float _Flash;

#ifdef FRAGMENT
vec3 WetPaint(vec3 color, vec3 normal, vec3 toCamera) {
    float lit = Ramp(-0.3, 0.5, dot(normal, uLightDirection));
    vec3 shaded = mix(color * (0.55 + 0.25 * color), color, lit);
    float rim = pow(max(Fresnel(normal, toCamera), 0.001), _GlowPower);
    shaded = mix(shaded, _GlowColor.rgb, 0.6 * rim);
    return mix(shaded, vec3(1.0), max(0.85 * Highlight(normal, toCamera, 0.035), _Flash));
}
#endif
