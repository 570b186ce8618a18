// The vertex stage of unlit, see-through things, whose vertex alpha is opacity.
#pragma queue transparent
#pragma blend alpha
#pragma depth_write off
#pragma cull off
#include "include/common.glsl"

uniform vec4 _Color = vec4(1.0, 1.0, 1.0, 1.0);

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vColor = aColor * _Color;
    vUv = aUv;
    gl_Position = ToClip(WorldPosition());
}
#endif
