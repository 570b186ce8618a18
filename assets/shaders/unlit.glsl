// A flat, opaque colour or picture.
#include "include/common.glsl"

uniform vec4 _Color = vec4(1.0, 1.0, 1.0, 1.0);

VARYING vec3 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vColor = TintedColor(_Color.rgb);
    vUv = aUv;
    gl_Position = ToClip(WorldPosition());
}
#else
uniform sampler2D _MainTex;

void main() {
    fragColor = vec4(vColor * texture(_MainTex, vUv).rgb, 1.0);
}
#endif
