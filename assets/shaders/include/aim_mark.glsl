// A mark on the ground that shows through slopes and cover, on a plane that spans -1..1.
#pragma queue transparent
#pragma blend alpha
#pragma depth_write off
#pragma depth_test off
#pragma cull off
#include "include/common.glsl"

uniform vec4 _Color = vec4(1.0, 1.0, 1.0, 1.0);

VARYING vec2 vPlace;
VARYING vec2 vGround;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vPlace = aPosition.xz;
    vGround = world.xz;
    gl_Position = ToClip(world);
}
#else
// A veil with a bright edge and a dark hairline; `inside` is the distance from the edge, inwards.
vec4 Outlined(float inside) {
    vec3 color = mix(vec3(0.08, 0.09, 0.2), _Color.rgb, Ramp(0.008, 0.018, inside));
    return vec4(color, _Color.a * Ramp(0.0, 0.006, inside) * mix(1.0, 0.3, Ramp(0.045, 0.055, inside)));
}
#endif
