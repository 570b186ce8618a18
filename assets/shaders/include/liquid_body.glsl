// Liquid in a vessel. The mesh is the full vessel: what lies above the level is cut away, and the inside that this
// lays open is painted flat, which reads as the liquid's surface.
#include "include/lighting.glsl"

uniform vec3 uBoundsCenter;
uniform vec3 uBoundsSize;
uniform float _WobbleAmountX;  // Slope of the surface along world X.
uniform float _WobbleAmountZ;
uniform vec4 _Position;        // What the surface tilts about, when _BoundHeight is set.
uniform float _BoundHeight;    // Height of the vessel; 0 takes height and pivot from the renderer's bounds.
uniform float _Flash;

VARYING float vLevel;  // 0 at the vessel's bottom, 1 at its top.
VARYING vec3 vNormal;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    bool isPlaced = _BoundHeight > 0.0;
    vec2 fromPivot = world.xz - (isPlaced ? _Position.xz : uBoundsCenter.xz);
    float height = world.y - uBoundsCenter.y + dot(fromPivot, vec2(_WobbleAmountX, _WobbleAmountZ));
    vLevel = 0.5 + height / max(isPlaced ? _BoundHeight : uBoundsSize.y, 0.0001);
    vNormal = WorldNormal();
#ifdef BALL
    // Sliding the inside along the line of sight to just behind the front hides whatever reaches into the ball.
    vec3 sight = normalize(world - uCameraPosition);
    world -= sight * 1.7 * max(dot(world - uBoundsCenter, sight), 0.0);
#endif
    gl_Position = ToClip(world);
}
#else
void CutAbove(float fill) {
    if (fill <= 0.0 || (vLevel > fill && fill < 1.0)) {
        discard;
    }
}

vec4 ShadeLiquid(vec3 side, vec3 surface) {
    float lit = Ramp(-0.5, 0.4, dot(normalize(vNormal), uLightDirection));
    vec3 shaded = mix(side * (0.62 + 0.24 * side), side, lit);
    return vec4(mix(gl_FrontFacing ? shaded : surface, vec3(1.0), _Flash), 1.0);
}
#endif
