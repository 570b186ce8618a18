// The vertex stage of lit, opaque shapes with vertex colours.
#include "include/lighting.glsl"

uniform vec4 _Color = vec4(1.0, 1.0, 1.0, 1.0);

VARYING vec4 vColor;   // Alpha is glow.
VARYING vec4 vNormal;  // w is gloss.
VARYING vec4 vLightCoord;
VARYING vec3 vToCamera;

#ifdef VERTEX
#ifdef SWELL
// The faces that look along _Direction.xyz (object space) move that way by _Direction.w twentieths of a
// unit; a higher _Strenght narrows the swelling to the faces that look straight that way. The shader
// that defines SWELL declares both.
vec3 SwollenWorldPosition() {
    const float kUnitsPerW = 0.05;
    const float kStrengthPerPower = 5.0;  // So that the default strength falls off with the cosine.
    vec3 direction = normalize(_Direction.xyz);
    float facing = pow(max(dot(aNormal, direction), 0.0), _Strenght / kStrengthPerPower);
    return (uModel * vec4(aPosition + direction * (_Direction.w * kUnitsPerW * facing), 1.0)).xyz;
}
#endif

void main() {
#ifdef SWELL
    vec3 world = SwollenWorldPosition();
#else
    vec3 world = WorldPosition();
#endif
    vColor = vec4(TintedColor(_Color.rgb), aFinish.x);
    vNormal = vec4(WorldNormal(), aFinish.y);
    vLightCoord = LightCoord(world);
    vToCamera = uCameraPosition - world;
    gl_Position = ToClip(world);
}
#endif
