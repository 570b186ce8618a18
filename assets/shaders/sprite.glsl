// A tinted picture with soft edges.
#include "include/translucent.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
    fragColor = vColor * texture(_MainTex, vUv);
}
#endif
