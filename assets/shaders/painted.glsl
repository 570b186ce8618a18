// A surface with thick wet paint on it. FLOOR adds tiles and ripples, USE_SPECULAR the gloss, and PAINT_DEATH_ON the
// sweep that greys a beaten team's paint. It fills the screen, so every instruction counts.
#pragma queue scenery
#include "include/lighting.glsl"

uniform vec4 _CustomColor = vec4(1.0, 1.0, 1.0, 1.0);
uniform float _MaskSpan = 128.0;  // The units that the mask's width covers.

VARYING vec3 vColor;
VARYING vec3 vNormal;
VARYING vec2 vUv;
VARYING vec3 vWorld;
VARYING vec4 vLightCoord;
VARYING vec2 vLumpsPlace;

#ifdef VERTEX
void main() {
    vWorld = WorldPosition();
    vColor = TintedColor(_CustomColor.rgb);
    vNormal = WorldNormal();
    vUv = aUv;
    vLumpsPlace = (vWorld.xz + vWorld.y * vec2(0.7, 0.4)) / 30.0;
    vLightCoord = LightCoord(vWorld);
    gl_Position = ToClip(vWorld);
}
#else
uniform sampler2D _MainTex;  // The paint's unevenness: slope, height and a fine grain.
uniform sampler2D _PaintMaskTex;
uniform sampler2D _PaintWaveTex;
uniform vec4 _Team1Color;
uniform vec4 _Team2Color;
uniform vec4 _Team3Color;
uniform vec4 _Team4Color;
uniform vec4 _DeathColor;
uniform vec4 _DeathRange[4];
uniform float _SpecularMultiplier = 1.0;
uniform float _Roughness = 0.5;

const float kGroundHeight = 4.48;

float Largest(vec4 v) {
    return max(max(v.x, v.y), max(v.z, v.w));
}

vec3 BareColor(float sharpness) {
#ifdef FLOOR
    const float kTile = 4.0;
    vec2 fromMiddle = abs(fract(vWorld.xz * (1.0 / kTile)) - 0.5) * kTile;
    float joint = Saturate((max(fromMiddle.x, fromMiddle.y) - 0.5 * kTile + 0.05) * sharpness + 0.5);
    return vColor * (1.0 - 0.055 * joint);
#else
    return vColor;
#endif
}

// How the ripples tilt the paint along world x and z.
vec2 RippleSlope() {
#ifdef FLOOR
    vec4 ripple = texture(_PaintWaveTex, vUv);
    vec2 way = ripple.rg * 2.0 - 1.0;
    float saw = fract(1.7 * length(way) - 1.8 * uTime) * 2.0 - 1.0;
    return way * (ripple.a * ripple.b * 6.0 * saw * (1.0 - abs(saw)));
#else
    return vec2(0.0);
#endif
}

// `shares` tells how much of each colour set shows here.
vec3 PaintColor(vec4 shares) {
    vec3 color = shares.x * _Team1Color.rgb + shares.y * _Team2Color.rgb + shares.z * _Team3Color.rgb +
                 shares.w * _Team4Color.rgb;
#ifdef PAINT_DEATH_ON
    mat4 ranges = transpose(mat4(_DeathRange[0], _DeathRange[1], _DeathRange[2], _DeathRange[3]));
    vec4 dx = ranges[0] - vWorld.x;
    vec4 dy = ranges[1] - vWorld.y;
    vec4 dz = ranges[2] - vWorld.z;
    vec4 swept = ranges[3] - sqrt(dx * dx + dy * dy + dz * dz);
    float crest = dot(max(1.0 - 0.5 * abs(swept), 0.0), shares);
    color = mix(color, _DeathColor.rgb, dot(clamp(2.0 * swept, 0.0, 1.0), shares)) + 0.55 * crest * crest;
#endif
    return color;
}

void main() {
    vec4 lumps = texture(_MainTex, vLumpsPlace) - 0.5;
    // The mask is read a second time a little towards the light, at the screen's upper left; the difference is the
    // slope of the paint's rim.
    vec2 aslant = (dFdy(vUv) - 0.8 * dFdx(vUv)) * _MaskSpan;
    float sharpness = inversesqrt(max(dot(aslant, aslant), 1e-8));  // About the pixels to a unit.
    vec4 mask = texture(_PaintMaskTex, vUv);
    vec4 beside = texture(_PaintMaskTex, vUv + aslant * (sharpness * (0.24 / _MaskSpan)));

    float depth = Largest(mask);
    vec4 shares = max((mask - depth) * (1.4 * sharpness) + 1.0, 0.0);
    shares *= 1.0 / dot(shares, vec4(1.0));
    float edge = 0.5 + 0.1 * lumps.a;
    float cover = Saturate((dot(mask, vec4(1.0)) - edge) * (1.7 * sharpness) + 0.5);
    float rim = (depth - dot(beside, shares)) * Saturate(2.6 - 2.6 * depth);  // Above 0 where it faces the light.

    vec2 slope = 0.6 * lumps.xy + RippleSlope();
    float facing = dot(slope, vec2(0.6, 0.8)) + 2.4 * rim;
    vec3 paint = PaintColor(shares);
    paint *= mix(vec3(1.0), 0.55 * paint + 0.2, Saturate(-1.7 * facing));
    paint += 0.3 * Saturate(facing);
    // Ledges and cover stay readable when everything is one colour.
#ifdef FLOOR
    paint += min(1.6 * (1.0 - vNormal.y), 0.25) + 0.022 * (vWorld.y - kGroundHeight);
#else
    paint = paint * (0.74 + 0.26 * vNormal.y) + 0.13 * vNormal.y;
#endif

    float sunlight = Sunlight(vLightCoord);
#ifdef USE_SPECULAR
    // The gloss shifts with the view, as it does on something wet.
    float shine = facing + 0.001 * dot(uCameraPosition.xz - vWorld.xz, vec2(-1.0, 1.0)) + 0.03;
    float gloss = 0.1 * Ramp(0.07, 0.085, shine) +
                  0.62 * Saturate((shine - 0.19) * (20.0 / _Roughness)) * Ramp(0.6, 0.64, depth);
    paint = mix(paint, vec3(1.0), gloss * _SpecularMultiplier * (0.3 + 0.7 * sunlight));
#endif

    vec3 bare = BareColor(sharpness) * (1.0 - vec3(0.22, 0.2, 0.13) * Ramp(0.5, 0.62, Largest(beside)));
    vec3 light = TwoTone(vNormal, sunlight);
    vec3 color = mix(bare * light, paint * (0.25 + 0.78 * light), cover);
    fragColor = vec4(color, 1.0);
}
#endif
