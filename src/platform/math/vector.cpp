/*
 * Steps, mirrors and projects vectors and measures the angles between them, mostly through dot and
 * cross products.
 */
#include "platform/math/vector.h"

namespace overcoat {

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for zero keeps a negative `maxStep` from dividing by zero.
    if (distance == 0.0F || distance <= maxStep) {
        return to;
    }
    return from + (to - from) * (maxStep / distance);
}

Vec3 Reflect(Vec3 direction, Vec3 normal) {
    return direction - normal * (2.0F * Dot(direction, normal));
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - normal * Dot(v, normal);
}

float Angle(Vec3 from, Vec3 to) {
    if (from.SqrLength() == 0.0F || to.SqrLength() == 0.0F) {
        return 0.0F;
    }
    // Both arguments scale with the two lengths, so neither vector has to be normalised first.
    return std::atan2(Cross(from, to).Length(), Dot(from, to)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // `Sign` is 1 at zero, so opposite vectors give +180.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

}  // namespace overcoat
