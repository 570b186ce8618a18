// Copies the scene's picture to the window, and marks in the window's depth the pixels where
// brightness steps across: 1 there, 0 elsewhere. edge_smooth, drawn over it at depth 0.5, shades
// only the marked pixels: the software renderer skips the blocks of pixels that its depth test
// rejects whole, and on most of the screen brightness runs smoothly.
#include "include/edge_taps.glsl"
#pragma depth_test on

#ifdef FRAGMENT
const float kLeastStep = 0.05;   // Brightness steps below this are left as they are,
const float kStepShare = 0.125;  // and so are steps below this share of the brightest.

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec3 middle = texelFetch(_MainTex, pixel, 0).rgb;
    float centre = Brightness(middle);
    vec4 corners = CornerBrightness(pixel);
    float brightest = Brightest(centre, corners);
    bool steps = brightest - Darkest(centre, corners) >= max(kLeastStep, brightest * kStepShare);
    fragColor = vec4(middle, 1.0);
    gl_FragDepth = steps ? 1.0 : 0.0;
}
#endif
