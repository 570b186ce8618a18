// A haze over the far edge of the match's view, where the sea runs on towards the horizon. It lies
// on a strip of a plane that spans -5..5 in X and Z and is fitted over the whole view, with -Z up.
#pragma queue overlay
#pragma blend alpha
#pragma depth_write off
#pragma depth_test off
#pragma cull off
#include "include/common.glsl"

uniform vec4 _Color = vec4(1.0, 1.0, 1.0, 0.3);

VARYING float vHeight;  // -1 at the view's bottom edge, 1 at its top.

#ifdef VERTEX
void main() {
    vHeight = -aPosition.z / 5.0;
    gl_Position = ToClip(WorldPosition());
}
#else
void main() {
    float rise = Ramp(0.55, 1.0, vHeight);
    fragColor = vec4(_Color.rgb, _Color.a * rise * rise);
}
#endif
