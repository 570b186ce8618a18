// The loot box's padded panels: toon.glsl on a shape that ExtendBox swells (see solid.glsl).
#define SWELL
uniform float _Strenght = 5.0;
uniform vec4 _Direction = vec4(0.0, 0.0, 1.0, 0.0);
#include "toon.glsl"
