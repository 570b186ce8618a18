// Where the shotgun's pellets will go: a sector from _Centre along _Direction.
#include "include/aim_mark.glsl"

uniform vec4 _Centre;
uniform vec4 _Direction;

#ifdef FRAGMENT
void main() {
    const float kHalfAngle = 0.42;
    const float kNearEdge = 0.14;
    float distance = length(vPlace);
    vec2 way = normalize(vGround - _Centre.xz + vec2(0.0001));
    float angle = acos(clamp(dot(way, normalize(_Direction.xz)), -1.0, 1.0));
    fragColor = Outlined(min(min(1.0 - distance, distance - kNearEdge), (kHalfAngle - angle) * distance));
}
#endif
