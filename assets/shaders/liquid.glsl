// One colour of paint in a head, a gun or a turret's tank.
#pragma cull off
#include "include/liquid_body.glsl"

uniform float _Fill = 0.62;  // 0 empty, 1 full.
uniform vec4 _Color = vec4(1.0, 0.48, 0.1, 1.0);
uniform vec4 _UpColor = vec4(1.0, 0.62, 0.28, 1.0);   // The surface.
uniform vec4 _EdgrColor = vec4(1.0, 0.8, 0.55, 1.0);  // The line where the surface meets the glass.

#ifdef FRAGMENT
void main() {
    CutAbove(_Fill);
    float edge = _Fill < 1.0 ? Ramp(_Fill - 0.06, _Fill - 0.045, vLevel) : 0.0;
    fragColor = ShadeLiquid(mix(_Color.rgb, _EdgrColor.rgb, edge), _UpColor.rgb);
}
#endif
