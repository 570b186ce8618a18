// The back of a shape, swollen along its normals. The renderer draws it for every material whose shader says
// `#pragma outline on`, with that material's properties, and once more with HIGHLIGHT while _OutlineScale2 is set.
#pragma queue outline
#pragma cull front
#include "include/lighting.glsl"

uniform float _OutlineScale = 0.07;
uniform float _OutlineUnit = 1.25;  // World units of width for each unit of _OutlineScale.
uniform vec4 _OutlineColor = vec4(0.09, 0.1, 0.22, 1.0);
uniform float _OutlineScale2;
uniform float _OutlineUnit2 = 1.0;
uniform vec4 _OutlineColor2 = vec4(1.0, 1.0, 1.0, 1.0);
uniform vec2 uViewScale;  // The height of the view at depth d is x * d + y.

VARYING float vDepth;

#ifdef VERTEX
void main() {
    // Widths are limited to a share of the view's height, so that close-ups keep a fine line.
    const float kWidestLine = 0.0045;
    const float kWidestHighlight = 0.014;
    vec3 world = WorldPosition();
    vDepth = ViewDepth(world);
    float viewHeight = uViewScale.x * vDepth + uViewScale.y;
#ifdef HIGHLIGHT
    float width = min(_OutlineScale2 * _OutlineUnit2, kWidestHighlight * viewHeight);
    const float kPushBack = 3.0;
#else
    float width = min(_OutlineScale * _OutlineUnit, kWidestLine * viewHeight);
    const float kPushBack = 1.2;
#endif
    // Pushed back, the line leaves no specks where shapes meet, and the highlight rings the figure as a whole.
    world += normalize(world - uCameraPosition) * kPushBack * width;
    gl_Position = ToClip(world + WorldNormal() * width * aFinish.z);
}
#else
void main() {
#ifdef HIGHLIGHT
    fragColor = vec4(_OutlineColor2.rgb, 1.0);
#else
    fragColor = vec4(ApplyFog(_OutlineColor.rgb, vDepth), 1.0);
#endif
}
#endif
