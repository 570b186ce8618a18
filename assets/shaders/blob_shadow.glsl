// The round shadow under a moving thing. It multiplies the ground by the colour of the shade.
#pragma queue decal
#pragma blend multiply
#pragma depth_write off
#include "include/lighting.glsl"

uniform float _Strength = 1.0;

VARYING vec2 vPlace;

#ifdef VERTEX
void main() {
    // Shifted away from the sun, and slid along the line of sight so that ramps do not cut it.
    vPlace = aPosition.xz;
    float radius = length(uModel[0].xyz);
    vec3 world = uModel[3].xyz + (aPosition - 0.2 * vec3(uLightDirection.x, 0.0, uLightDirection.z)) * radius;
    gl_Position = ToClip(world + normalize(uCameraPosition - world) * 0.8 * radius);
}
#else
void main() {
    float shade = _Strength * (1.0 - smoothstep(0.5, 1.0, length(vPlace)));
    fragColor = vec4(mix(vec3(1.0), uAmbientColor, shade), 1.0);
}
#endif
