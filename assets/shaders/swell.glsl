// The loot box's padded panels: toon.glsl on a shape that ExtendBox swells (see solid.glsl).
#define SWELL
#include "toon.glsl"
