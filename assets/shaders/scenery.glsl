// Arena borders, props and stages: the two tones alone, which is cheap enough to fill the screen.
#pragma queue scenery
#include "include/solid.glsl"

#ifdef FRAGMENT
void main() {
    vec3 light = TwoTone(normalize(vNormal.xyz), Sunlight(vLightCoord));
    fragColor = vec4(ApplyFog(vColor.rgb * mix(light, vec3(1.0), vColor.a), vLightCoord.w), 1.0);
}
#endif
