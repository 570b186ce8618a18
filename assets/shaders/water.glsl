// The open sea: slow swells between two colours, drifting crests, and the arena's shadow with foam around it.
// The shadow texture lies over world XZ: uv = xz * scale + offset, with both in _WaterShadowTex_ST.
// Its red is 1 on open water and falls to 0 under the arena.
#pragma queue backdrop
#include "include/lighting.glsl"

uniform vec4 _DeepColor = vec4(0.1, 0.68, 0.78, 1.0);
uniform vec4 _HighColor = vec4(0.33, 0.86, 0.87, 1.0);
uniform vec4 _WaterShadowTex_ST = vec4(1.0, 1.0, 0.0, 0.0);

VARYING vec3 vPlace;  // World X, world Z and view depth.

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vPlace = vec3(world.xz, ViewDepth(world));
    gl_Position = ToClip(world);
}
#else
uniform sampler2D _WaterShadowTex;

#ifdef DEPTH_SHORE
// With DEPTH_SHORE the land comes instead from _DepthTex, a picture from above of what stands just
// out of the water (white), where world XZ maps to u = dot(_DepthTexU.xyz, (x, z, 1)) and v alike.
uniform sampler2D _DepthTex;
uniform vec4 _DepthTexU;
uniform vec4 _DepthTexV;

// 1 on open water, falling towards 0 within a few units of land, like the arena's shadow texture.
float OpenWater(vec2 place, float chop) {
    const float kReach = 2.5;  // World units.
    float land = 0.0;
    for (int i = 0; i < 6; ++i) {
        float angle = float(i) * 1.0472 + chop;
        vec3 at = vec3(place + kReach * vec2(cos(angle), sin(angle)), 1.0);
        land += texture(_DepthTex, vec2(dot(_DepthTexU.xyz, at), dot(_DepthTexV.xyz, at))).r;
    }
    return 1.0 - land / 6.0;
}
#endif

// Close to a sine of period 1, at a fraction of the cost.
vec2 Wave(vec2 phase) {
    vec2 saw = fract(phase) * 2.0 - 1.0;
    return 4.0 * saw * (1.0 - abs(saw));
}

void main() {
    vec2 place = vPlace.xy;
    vec2 swell = Wave(vec2(dot(place, vec2(0.021, 0.013)), dot(place, vec2(-0.011, 0.027))) + uTime * vec2(0.05, 0.04));
    vec2 chop = Wave(vec2(dot(place, vec2(0.11, 0.023)), dot(place, vec2(-0.031, 0.083))) + 0.3 * swell.yx + uTime * 0.09);
    float height = 0.5 + 0.13 * (swell.x + swell.y) + 0.12 * (chop.x + chop.y * chop.x);
    float nearness = 1.0 - Ramp(90.0, 240.0, vPlace.z);
    vec3 color = mix(_DeepColor.rgb, _HighColor.rgb, mix(0.55, 0.6 * height + 0.25 * Ramp(0.54, 0.56, height), nearness));
    float crest = Ramp(0.83, 0.845, height) * nearness;

#ifdef DEPTH_SHORE
    float open = OpenWater(place, chop.y);
#else
    float open = texture(_WaterShadowTex, place * _WaterShadowTex_ST.xy + _WaterShadowTex_ST.zw).r;
#endif
    float foam = 1.0 - Ramp(0.02, 0.045, abs(open - 0.72 + 0.07 * chop.y + 0.04 * swell.x));
    color = mix(_DeepColor.rgb * vec3(0.55, 0.7, 0.85), color, 0.3 + 0.7 * open);
    fragColor = vec4(ApplyFog(mix(color, vec3(1.0), max(0.3 * crest, 0.5 * foam)), vPlace.z), 1.0);
}
#endif
