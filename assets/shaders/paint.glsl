// Glossy paint. With STRETCH_BETWEEN a bullet trails from _SpherePos back to _StretchPos; with STRETCH_ALONG a blob
// is drawn out along _StretchVector by _StretchAmount and thins to match.
#include "include/wet_paint.glsl"

uniform vec4 _SpherePos;
uniform vec4 _StretchPos;
uniform vec4 _StretchVector;
uniform float _StretchAmount;

VARYING vec3 vColor;
VARYING vec3 vNormal;
VARYING vec3 vToCamera;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vNormal = WorldNormal();
#ifdef STRETCH_BETWEEN
    const float kLongestTrail = 3.0;
    vec3 trail = _StretchPos.xyz - _SpherePos.xyz;
    float trailLength = max(length(trail), 0.0001);
    vec3 back = trail / trailLength;
    world += back * min(trailLength, kLongestTrail) * Saturate(dot(vNormal, back));
#endif
#ifdef STRETCH_ALONG
    vec3 offset = world - uModel[3].xyz;
    vec3 along = _StretchVector.xyz * dot(offset, _StretchVector.xyz);
    float stretch = 1.0 + _StretchAmount;
    world = uModel[3].xyz + along * stretch + (offset - along) * inversesqrt(stretch);
#endif
    vColor = aColor.rgb * _Color.rgb;
    vToCamera = normalize(uCameraPosition - world);
    gl_Position = ToClip(world);
}
#else
void main() {
    fragColor = vec4(WetPaint(vColor, normalize(vNormal), vToCamera), 1.0);
}
#endif
