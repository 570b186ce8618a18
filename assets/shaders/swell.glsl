// Shapes that ExtendBox swells: the faces that look along _Direction.xyz (object space) move that way by
// _Direction.w twentieths of a unit; _Strenght narrows the swelling to the faces that look straight that way.
// Shaded and outlined like toon.glsl, whose trims stand next to them.
#pragma outline on
#include "include/lighting.glsl"

uniform vec4 _Color = vec4(1.0, 1.0, 1.0, 1.0);
uniform float _Strenght = 5.0;
uniform vec4 _Direction = vec4(0.0, 0.0, 1.0, 0.0);

VARYING vec4 vColor;  // Alpha is glow.
VARYING vec4 vNormal;  // w is gloss.
VARYING vec4 vLightCoord;
VARYING vec3 vToCamera;

#ifdef VERTEX
void main() {
    const float kUnitsPerW = 0.05;
    const float kStrengthPerPower = 5.0;  // So that the default strength falls off with the cosine.
    vec3 direction = normalize(_Direction.xyz);
    float facing = pow(max(dot(aNormal, direction), 0.0), _Strenght / kStrengthPerPower);
    vec3 local = aPosition + direction * (_Direction.w * kUnitsPerW * facing);
    vec3 world = (uModel * vec4(local, 1.0)).xyz;
    vColor = vec4(TintedColor(_Color.rgb), aFinish.x);
    vNormal = vec4(WorldNormal(), aFinish.y);
    vLightCoord = LightCoord(world);
    vToCamera = uCameraPosition - world;
    gl_Position = ToClip(world);
}
#else
vec3 ShadeFor(vec3 color) {
    float saturation = max(color.r, max(color.g, color.b)) - min(color.r, min(color.g, color.b));
    return mix(uAmbientColor, uAmbientColor.g * (0.8 + 0.5 * color * color * color), saturation);
}

void main() {
    vec3 normal = normalize(vNormal.xyz);
    vec3 toCamera = normalize(vToCamera);
    float sunlight = Sunlight(vLightCoord);
    vec3 light = mix(ShadeFor(vColor.rgb), uLightColor, LitShare(normal, sunlight));
    vec3 color = vColor.rgb * mix(light, vec3(1.0), vColor.a);
    float rim = Ramp(0.58, 0.72, Fresnel(normal, toCamera)) * Ramp(-0.4, 0.5, normal.y);
    color += rim * (0.12 + 0.1 * vColor.rgb);
    color = mix(color, vec3(1.0), Highlight(normal, toCamera, 0.03) * vNormal.w * sunlight);
    fragColor = vec4(ApplyFog(color, vLightCoord.w), 1.0);
}
#endif
