// Clear in the middle and glowing towards the silhouette, where a dark line stands in for an outline.
#pragma queue transparent
#pragma blend premultiplied
#pragma depth_write off
#include "include/lighting.glsl"

uniform vec4 _Color = vec4(0.8, 0.93, 1.0, 0.08);  // Alpha is the opacity in the middle.
uniform vec4 _GlowColor = vec4(1.0, 1.0, 1.0, 1.0);
uniform float _GlowPower = 3.0;  // The higher, the thinner the glow.
uniform float _GlowOpacity = 0.62;
uniform vec4 _OutlineColor = vec4(0.09, 0.1, 0.22, 1.0);
uniform float _EdgeWidth = 0.3;  // The dark line, as a cosine of the angle of view; 0 for flat panes.
uniform float _Flash;

VARYING vec3 vNormal;
VARYING vec3 vToCamera;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vNormal = WorldNormal();
    vToCamera = uCameraPosition - world;
    gl_Position = ToClip(world);
}
#else
vec4 Over(vec4 below, vec3 color, float opacity) {
    return mix(below, vec4(color, 1.0), opacity);
}

// The squared cosine grows evenly from the silhouette inwards, so its slope tells how to keep the line a pixel wide.
float Edge(float cosine) {
    float inward = cosine * cosine;
    float pixel = max(length(vec2(dFdx(inward), dFdy(inward))), 0.0001);
    float width = max(_EdgeWidth * _EdgeWidth, min(1.7 * pixel, 0.25));
    return Saturate((width - inward) / pixel + 0.5);
}

void main() {
    vec3 normal = normalize(vNormal);
    vec3 toCamera = normalize(vToCamera);
    float fresnel = Fresnel(normal, toCamera);
    float glow = pow(clamp(fresnel / (1.0 - _EdgeWidth), 0.001, 1.0), _GlowPower);
    vec4 color = Over(vec4(0.0), _Color.rgb, _Color.a);
    color = Over(color, _GlowColor.rgb, _GlowOpacity * glow);
    color = Over(color, vec3(1.0), max(0.9 * Highlight(normal, toCamera, 0.022), 0.7 * _Flash));
    fragColor = Over(color, _OutlineColor.rgb, _EdgeWidth > 0.0 ? Edge(1.0 - fresnel) : 0.0);
}
#endif
