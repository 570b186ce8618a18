// Characters, guns, towers and turrets: two tones, a rim light, a glint, and the outlines of outline.glsl.
#pragma outline on
#include "include/solid.glsl"

uniform float _Flash;  // 1 turns the shape white.

#ifdef FRAGMENT
// Blue shade would turn yellow and orange to mud, so strong colours deepen towards their own hue instead.
vec3 ShadeFor(vec3 color) {
    float saturation = max(color.r, max(color.g, color.b)) - min(color.r, min(color.g, color.b));
    return mix(uAmbientColor, uAmbientColor.g * (0.8 + 0.5 * color * color * color), saturation);
}

void main() {
    vec3 normal = normalize(vNormal.xyz);
    vec3 toCamera = normalize(vToCamera);
    float sunlight = Sunlight(vLightCoord);
    vec3 light = mix(ShadeFor(vColor.rgb), uLightColor, LitShare(normal, sunlight));
    vec3 color = vColor.rgb * mix(light, vec3(1.0), vColor.a);
    float rim = Ramp(0.58, 0.72, Fresnel(normal, toCamera)) * Ramp(-0.4, 0.5, normal.y);
    color += rim * (0.12 + 0.1 * vColor.rgb);
    float glint = Highlight(normal, toCamera, 0.03) * vNormal.w * sunlight;
    color = mix(color, vec3(1.0), max(glint, _Flash));
    fragColor = vec4(ApplyFog(color, vLightCoord.w), 1.0);
}
#endif
