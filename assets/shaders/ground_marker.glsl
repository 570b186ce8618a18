// The mark on the ground ahead of the player: a slowly turning ring of dashes, with a ripple that
// spreads from its middle. It is drawn about _Position, the marker's place in the world, so that
// it stays round on a slope; the plane spans _Radius world units from there.
#pragma queue transparent
#pragma blend alpha
#pragma depth_write off
#pragma cull off
#include "include/common.glsl"

uniform vec4 _Color = vec4(1.0, 1.0, 1.0, 0.85);
uniform vec4 _Position;
uniform float _Radius = 1.0;

VARYING vec3 vWorld;

#ifdef VERTEX
void main() {
    vWorld = WorldPosition();
    // Lifted off the floor, and the paint on it, by a hair.
    gl_Position = ToClip(vWorld + vec3(0.0, 0.06, 0.0));
}
#else
const float kDashes = 9.0;
const float kTurnsPerSecond = 0.05;
const float kRipplesPerSecond = 0.8;

void main() {
    vec2 way = (vWorld.xz - _Position.xz) / _Radius;
    float distance = length(way);
    float turn = atan(way.y, way.x) / 6.2831853;
    float dash = Ramp(0.3, 0.36, abs(fract((turn + uTime * kTurnsPerSecond) * kDashes) - 0.5));
    float band = Ramp(0.6, 0.64, distance) * (1.0 - Ramp(0.92, 0.96, distance)) * dash;
    float rim = Ramp(0.64, 0.67, distance) * (1.0 - Ramp(0.89, 0.92, distance));
    float spread = fract(uTime * kRipplesPerSecond);
    float ripple = (1.0 - Ramp(0.0, 0.07, abs(distance - 0.62 * spread))) * (1.0 - spread);
    vec3 color = mix(vec3(0.12, 0.14, 0.28), _Color.rgb, max(rim, ripple));
    fragColor = vec4(color, _Color.a * max(band, 0.55 * ripple));
}
#endif
