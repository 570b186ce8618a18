// Where a launcher's blast will reach, with a dot at its middle.
#include "include/aim_mark.glsl"

#ifdef FRAGMENT
void main() {
    float distance = length(vPlace);
    fragColor = Outlined(distance < 0.1 ? (0.1 - distance) * 0.45 : 1.0 - distance);
}
#endif
