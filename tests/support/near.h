/*
 * Lets tests compare vectors within a tolerance and prints their components when a match fails.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "platform/math/vector.h"

namespace overcoat {

inline void PrintTo(const Vec2& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ')';
}

inline void PrintTo(const Vec3& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

// Tests one distance for the whole vector, not each component; a distance equal to the tolerance
// matches.
MATCHER_P2(IsWithin, tolerance, expected, "") {
    return Distance(arg, expected) <= tolerance;
}

/// `EXPECT_THAT(object.Position(), IsNear({1, 2, 3}))`.
inline auto IsNear(Vec3 expected, float tolerance = 1e-3F) {
    return IsWithin(tolerance, expected);
}

}  // namespace overcoat
