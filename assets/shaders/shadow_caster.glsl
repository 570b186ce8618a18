// Writes the height of what the sun sees into the shadow map.
#pragma cull off
#pragma blend max
#pragma depth_test off
#pragma depth_write off
#include "include/lighting.glsl"

VARYING float vHeight;

#ifdef VERTEX
void main() {
    vec3 place = LightCoord(WorldPosition()).xyz;
    vHeight = place.z;
    gl_Position = vec4(place.xy * 2.0 - 1.0, 0.99 - 1.98 * place.z, 1.0);
}
#else
void main() {
    fragColor = vec4(vHeight, vHeight, 0.0, 1.0);
}
#endif
