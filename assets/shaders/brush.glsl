// Draws up to CAPACITY circles, or with LINES lines, into a paint mask. Each channel of the mask is a distance field
// of one colour set: 0.5 at the paint's edge, rising to 1 inside it. Fields enlarge without showing their texels.
#include "include/mask_pass.glsl"

#ifdef FRAGMENT
#ifdef LINES
uniform vec3 _StartPos[CAPACITY];
uniform vec3 _EndPos[CAPACITY];
uniform float _UseY[CAPACITY];
#else
uniform vec3 _Position[CAPACITY];
#endif
uniform float _Radius[CAPACITY];
uniform float _Hardness[CAPACITY];
uniform vec4 _Color[CAPACITY];
uniform sampler2D _Tiles;  // A coarse grid over the mask, with a bit for each brush that may reach a tile.

const float kFieldWidth = 1.3;  // Units over which a field goes from 0 to 1.

// Close to a sine of period 1.
vec4 Wave(vec4 phase) {
    vec4 saw = fract(phase) * 2.0 - 1.0;
    return 4.0 * saw * (1.0 - abs(saw));
}

// How far each colour set's paint runs out or stays back here, in about -1..1. It belongs to the place, not to the
// brush, so lobes keep still while a splat grows.
vec4 Lobes(vec3 world) {
    vec3 p = world * vec3(1.0, 0.4, 1.0);  // Drawn out into runs on walls.
    vec4 a = Wave(dot(p, vec3(0.231, 0.19, 0.083)) + vec4(0.0, 0.31, 0.57, 0.83));
    vec4 b = Wave(dot(p, vec3(-0.171, 0.13, 0.197)) + vec4(0.7, 0.15, 0.42, 0.93) + 0.17 * a);
    vec4 c = Wave(dot(p, vec3(-0.047, -0.23, -0.291)) + vec4(0.2, 0.85, 0.5, 0.05) + 0.15 * b);
    return 0.4 * (a + b + c);
}

// How deep this point lies in the ball of a scattered lattice; where a surface cuts the balls, they are droplets.
// Each colour set has its own sizes of ball, so that two seldom meet in one droplet.
vec4 Droplets(vec3 world) {
    const float kCell = 1.9;
    const mat3 kTilt = mat3(0.8, 0.36, -0.48, -0.6, 0.48, -0.64, 0.0, 0.8, 0.6);
    vec3 p = kTilt * world / kCell;
    vec3 chance = fract(floor(p) * vec3(0.1031, 0.1030, 0.0973));
    chance += dot(chance, chance.yxz + 33.33);
    chance = fract((chance.xxy + chance.yxx) * chance.zyx);
    vec4 sizes = 0.88 - 0.4 * fract(7.0 * chance.x + vec4(0.0, 0.25, 0.5, 0.75));
    return sizes - kCell * length(fract(p) - 0.44 - 0.12 * chance);
}

float DistanceTo(int i) {
#ifdef LINES
    vec3 axes = vec3(1.0, _UseY[i], 1.0);
    return length(FromSegment((vWorld - _StartPos[i]) * axes, (_EndPos[i] - _StartPos[i]) * axes));
#else
    return distance(vWorld, _Position[i]);
#endif
}

// Nothing changes further than 3 units beyond a brush's radius, which the tiles rely on.
void main() {
    uvec4 bytes = uvec4(texelFetch(_Tiles, ivec2(vUv * vec2(textureSize(_Tiles, 0))), 0) * 255.0 + 0.5);
    uint bits = bytes.r | bytes.g << 8 | bytes.b << 16 | bytes.a << 24;
    bits = max(bits, 1u);  // Only marked tiles are drawn, but a texel on their edge may read a neighbour.
    vec4 mask = Previous();
    vec4 lobes = Lobes(vWorld);
    vec4 droplets = Droplets(vWorld);
    do {
        uint lowest = bits & (~bits + 1u);
        bits ^= lowest;
        int i = (floatBitsToInt(float(lowest)) >> 23) - 127;  // Its exponent is the bit's number.
        float ragged = 1.0 - _Hardness[i];
        float inside = _Radius[i] - DistanceTo(i);
        float body = inside + dot(lobes, _Color[i]) * ragged * min(0.55 * _Radius[i], 1.7);
        float spatter = min(dot(droplets, _Color[i]) + 0.22 * inside - 0.5 + 0.75 * ragged, inside + 2.3);
        float field = Saturate(0.5 + max(body, spatter) / kFieldWidth);
        // Adds to the brush's own colour, and takes from the others.
        mask = mix(min(mask, 1.0 - field), max(mask, field), _Color[i]);
    } while (bits != 0u);
    fragColor = mask;
}
#endif
