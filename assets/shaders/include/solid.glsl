// The vertex stage of lit, opaque shapes with vertex colours.
#include "include/lighting.glsl"

uniform vec4 _Color = vec4(1.0, 1.0, 1.0, 1.0);

VARYING vec4 vColor;   // Alpha is glow.
VARYING vec4 vNormal;  // w is gloss.
VARYING vec4 vLightCoord;
VARYING vec3 vToCamera;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vColor = vec4(TintedColor(_Color.rgb), aFinish.x);
    vNormal = vec4(WorldNormal(), aFinish.y);
    vLightCoord = LightCoord(world);
    vToCamera = uCameraPosition - world;
    gl_Position = ToClip(world);
}
#endif
