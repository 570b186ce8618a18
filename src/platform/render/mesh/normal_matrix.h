#pragma once

#include "platform/math/mat4.h"

namespace overcoat {

inline bool IsMirroring(const Mat4& matrix) {
    const auto& axes = matrix.columns;
    return Dot(Cross(axes[0].Xyz(), axes[1].Xyz()), axes[2].Xyz()) < 0.0F;
}

/// Turns normals as `matrix` turns their surface, but does not keep their length. It needs no
/// inverse, so a scale of 0 is safe.
inline Mat4 NormalMatrix(const Mat4& matrix) {
    const float sign = IsMirroring(matrix) ? -1.0F : 1.0F;
    Mat4 result;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const Vec3 column =
            Cross(matrix.columns[(axis + 1) % 3].Xyz(), matrix.columns[(axis + 2) % 3].Xyz()) *
            sign;
        result.columns[axis] = {column.x, column.y, column.z, 0.0F};
    }
    return result;
}

}  // namespace overcoat
