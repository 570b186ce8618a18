// What the renderer gives every shader: the vertex layout, the object, the camera and the clock.

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform float uTime;  // Seconds of game time.

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;   // On solid shapes, alpha is how far _Color tints the vertex.
layout(location = 4) in vec3 aFinish;  // Glow, gloss and outline weight, each 0..1.

uniform mat4 uNormalMatrix;

vec3 WorldPosition() {
    return (uModel * vec4(aPosition, 1.0)).xyz;
}

vec3 WorldNormal() {
    return normalize(mat3(uNormalMatrix) * aNormal);
}

vec4 ToClip(vec3 world) {
    return uViewProjection * vec4(world, 1.0);
}

vec3 TintedColor(vec3 tint) {
    return aColor.rgb * mix(vec3(1.0), tint, aColor.a);
}
#else
out vec4 fragColor;
#endif

float Saturate(float value) {
    return clamp(value, 0.0, 1.0);
}

// 0 below `from`, 1 above `to`, linear between: a cheaper smoothstep.
float Ramp(float from, float to, float value) {
    return Saturate((value - from) * (1.0 / (to - from)));
}

// Distance in front of the camera. It interpolates exactly, so vertex shaders can pass it on.
float ViewDepth(vec3 world) {
    return dot(world - uCameraPosition, uCameraForward);
}
