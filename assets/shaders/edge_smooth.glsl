// Smooths the edges of shapes on the scene's picture's way into the window, at the pixels where
// edge_find saw brightness step: where depth also bends or breaks at a pixel, it is blended with
// its neighbours along the edge, never across it. Paint, pictures and letters on a flat surface
// stay sharp, as they would with four samples a pixel, which cost a software renderer some four
// times as much.
#include "include/edge_taps.glsl"
#pragma depth_test on
#pragma depth_write off

#ifdef FRAGMENT
uniform sampler2D _DepthTex;
uniform vec4 _Texel;  // xy: the size of a pixel in texture coordinates.

const float kLeastWidth = 1.0 / 8.0;  // Keeps the way of an edge along an axis finite; of brightness.
const float kLongestReach = 8.0;      // Pixels along the edge that the blend may reach.
// On a flat surface depth runs straight across the screen. A bend in it larger than this share of the
// distance to the near plane (1 - depth, about near / distance) is a silhouette or a fold.
const float kLeastBend = 0.003;
const float kSlopeShare = 0.5;

float DepthAt(ivec2 pixel) {
    return texelFetch(_DepthTex, Inside(pixel), 0).r;
}

bool OnShapeEdge(ivec2 pixel) {
    float centre = DepthAt(pixel);
    float left = DepthAt(pixel + ivec2(-1, 0));
    float right = DepthAt(pixel + ivec2(1, 0));
    float down = DepthAt(pixel + ivec2(0, -1));
    float up = DepthAt(pixel + ivec2(0, 1));
    // A crease in a gentle relief bends depth by less than its slope across a pixel; a silhouette by far more.
    float bendAcross = abs(left + right - 2.0 * centre) - kSlopeShare * abs(right - left);
    float bendAlong = abs(down + up - 2.0 * centre) - kSlopeShare * abs(up - down);
    float nearest = min(centre, min(min(left, right), min(down, up)));
    return max(bendAcross, bendAlong) > kLeastBend * (1.0 - nearest);
}

vec3 Along(vec2 reach) {
    return texture(_MainTex, vUv + reach * _Texel.xy).rgb;
}

vec3 Smoothed(float centre, vec4 corners) {
    // The brightness gradient turned a quarter: the way the edge runs, in pixels.
    vec2 edge = vec2((corners.z + corners.w) - (corners.x + corners.y),
                     (corners.x + corners.z) - (corners.y + corners.w));
    float width = min(abs(edge.x), abs(edge.y)) +
                  kLeastWidth * (corners.x + corners.y + corners.z + corners.w) * 0.25;
    edge = clamp(edge / (width + 1e-4), -kLongestReach, kLongestReach);

    vec3 near = 0.5 * (Along(edge * (-1.0 / 6.0)) + Along(edge * (1.0 / 6.0)));
    vec3 far = 0.5 * near + 0.25 * (Along(edge * -0.5) + Along(edge * 0.5));
    // The far taps may cross another edge; then the near ones alone are kept.
    float farBrightness = Brightness(far);
    bool crossed = farBrightness < Darkest(centre, corners) || farBrightness > Brightest(centre, corners);
    return crossed ? near : far;
}

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec3 middle = texelFetch(_MainTex, pixel, 0).rgb;
    float centre = Brightness(middle);
    vec3 smoothed = Smoothed(centre, CornerBrightness(pixel));
    fragColor = vec4(OnShapeEdge(pixel) ? smoothed : middle, 1.0);
}
#endif
