// The vertex stage of passes that lay a surface flat in its own texture and know each texel's place in the world.
#pragma cull off
#pragma depth_test off
#pragma depth_write off
#include "include/common.glsl"

VARYING vec3 vWorld;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vWorld = WorldPosition();
    vUv = aUv;
    gl_Position = vec4(aUv * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D _MainTex;

// What the texel held before this pass.
vec4 Previous() {
    return texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
}

// The way to `offset` from the nearest point of the segment from zero to `along`.
vec3 FromSegment(vec3 offset, vec3 along) {
    return offset - along * Saturate(dot(offset, along) / max(dot(along, along), 0.0001));
}
#endif
