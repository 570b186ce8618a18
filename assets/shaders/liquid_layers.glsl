// Up to four layers of paint, the first at the bottom; amounts that total 1 reach the height _Fill.
#pragma cull off
#include "include/liquid_body.glsl"

uniform float _Fill = 0.9;
uniform vec4 _Color1 = vec4(1.0, 0.48, 0.1, 1.0);
uniform vec4 _Color2;
uniform vec4 _Color3;
uniform vec4 _Color4;
uniform float _Color1Amount = 1.0;
uniform float _Color2Amount;
uniform float _Color3Amount;
uniform float _Color4Amount;

#ifdef FRAGMENT
vec3 LayerAt(float level, vec3 tops) {
    vec3 color = level > tops.x ? _Color2.rgb : _Color1.rgb;
    color = level > tops.y ? _Color3.rgb : color;
    return level > tops.z ? _Color4.rgb : color;
}

void main() {
    const float kSkin = 0.002;
    vec3 sums = _Color1Amount + vec3(0.0, _Color2Amount, _Color2Amount + _Color3Amount);
    float total = sums.z + _Color4Amount;
    float scale = _Fill / max(total, 1.0);
    float fill = total * scale;
    CutAbove(fill);
    vec3 surface = mix(LayerAt(fill - kSkin, sums * scale), vec3(1.0), 0.2);
    vec3 side = LayerAt(min(vLevel, fill - kSkin), sums * scale);
    fragColor = ShadeLiquid(mix(side, vec3(1.0), 0.45 * Ramp(fill - 0.025, fill - 0.018, vLevel)), surface);
}
#endif
