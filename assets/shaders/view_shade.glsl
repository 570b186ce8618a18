// A soft shade over the edges of the match's view, which draws the eye to the middle. It lies on a
// frame of planes that spans -5..5 in X and Z and is fitted over the whole view.
#pragma queue overlay
#pragma blend alpha
#pragma depth_write off
#pragma depth_test off
#pragma cull off
#include "include/common.glsl"

uniform vec4 _Color = vec4(0.12, 0.14, 0.28, 0.2);

VARYING vec2 vPlace;  // -1..1 across the view.

#ifdef VERTEX
void main() {
    vPlace = aPosition.xz / 5.0;
    gl_Position = ToClip(WorldPosition());
}
#else
void main() {
    fragColor = vec4(_Color.rgb, _Color.a * Ramp(0.75, 1.4, length(vPlace)));
}
#endif
