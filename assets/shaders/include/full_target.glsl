// The vertex stage of passes that cover their whole target with a picture: vUv runs 0..1 across it.
#pragma cull off
#pragma depth_test off
#include "include/common.glsl"

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = vec4(aUv * 2.0 - 1.0, 0.0, 1.0);
}
#endif
