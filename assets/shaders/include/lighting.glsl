// The sun, its shadow and the fog. Colours are display values throughout; nothing is gamma-converted.
#include "include/common.glsl"

uniform vec3 uLightDirection;  // Unit vector towards the sun.
uniform vec3 uLightColor;      // What a sunlit surface is multiplied by.
uniform vec3 uAmbientColor;    // What a shaded surface is multiplied by.
uniform vec3 uFogColor;
uniform vec2 uFogRange;        // Scale and offset from view depth to fog amount.
uniform mat4 uShadowMatrix;    // World to shadow map; z is height in the map's 0..1 range.
uniform vec3 uShadowRange;     // World units that the map's heights span; scale and offset of the fade by depth.

// The one varying that Sunlight needs. xyz: place in the shadow map; w: view depth.
vec4 LightCoord(vec3 world) {
    return vec4((uShadowMatrix * vec4(world, 1.0)).xyz, ViewDepth(world));
}

#ifdef FRAGMENT
uniform sampler2D uShadowMap;

// 1 in the sun, 0 in the shadow of scenery. Red is the blurred height of what the sun sees, and green the greatest
// height nearby, so their ratio above this point is the part of the blur that is covered: a soft edge from one tap.
float Sunlight(vec4 lightCoord) {
    const float kBias = 0.35;
    vec2 above = (texture(uShadowMap, lightCoord.xy).rg - max(lightCoord.z, 0.0)) * uShadowRange.x - kBias;
    float covered = Saturate(above.x / max(above.y, 0.8));
    return 1.0 - covered * Saturate(lightCoord.w * uShadowRange.y + uShadowRange.z);
}

// How much sun a surface gets, in two tones: about 0 in the shade and about 1 in the light.
float LitShare(vec3 normal, float sunlight) {
    float facing = dot(normal, uLightDirection);
    return Ramp(0.08, 0.24, facing) * sunlight * (0.84 + 0.16 * facing) + 0.1 * min(normal.y, 0.0);
}

// The light on a pale surface: warm sun and cool shade. Walls take less sun than floors, which sets them apart.
vec3 TwoTone(vec3 normal, float sunlight) {
    return mix(uAmbientColor, uLightColor, LitShare(normal, sunlight) * (0.66 + 0.34 * normal.y * normal.y));
}

// A crisp highlight; `size` is about 0.01 for a glint and 0.05 for a broad one.
float Highlight(vec3 normal, vec3 toCamera, float size) {
    float alignment = dot(normal, normalize(uLightDirection + toCamera));
    return Ramp(1.0 - size, 1.0 - 0.7 * size, alignment);
}

// 0 where a surface faces the camera, 1 at its silhouette.
float Fresnel(vec3 normal, vec3 toCamera) {
    return 1.0 - Saturate(dot(normal, toCamera));
}

vec3 ApplyFog(vec3 color, float viewDepth) {
    return mix(color, uFogColor, Saturate(viewDepth * uFogRange.x + uFogRange.y));
}
#endif
