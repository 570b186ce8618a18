// What both passes that bring the scene's picture into the window read of it: the brightness of a
// pixel and of its four diagonal neighbours.
#include "include/full_target.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;

float Brightness(vec3 color) {
    return dot(color, vec3(0.3, 0.59, 0.11));
}

// Pixels past the picture's border read as the nearest one inside it.
ivec2 Inside(ivec2 pixel) {
    return clamp(pixel, ivec2(0), textureSize(_MainTex, 0) - 1);
}

float BrightnessAt(ivec2 pixel) {
    return Brightness(texelFetch(_MainTex, Inside(pixel), 0).rgb);
}

// x: up left, y: up right, z: down left, w: down right.
vec4 CornerBrightness(ivec2 pixel) {
    return vec4(BrightnessAt(pixel + ivec2(-1, 1)), BrightnessAt(pixel + ivec2(1, 1)),
                BrightnessAt(pixel + ivec2(-1, -1)), BrightnessAt(pixel + ivec2(1, -1)));
}

float Darkest(float centre, vec4 corners) {
    return min(centre, min(min(corners.x, corners.y), min(corners.z, corners.w)));
}

float Brightest(float centre, vec4 corners) {
    return max(centre, max(max(corners.x, corners.y), max(corners.z, corners.w)));
}
#endif
