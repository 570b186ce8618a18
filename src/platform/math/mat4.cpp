/*
 * Builds and inverts matrices, leaving projection and inversion to GLM and copying its results
 * over column by column.
 */
#include "platform/math/mat4.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace overcoat {
namespace {

Vec4 Column(Vec3 v, float w) {
    return {v.x, v.y, v.z, w};
}

Mat4 FromGlm(const glm::mat4& m) {
    Mat4 result;
    for (int i = 0; i < 4; ++i) {
        result.columns[i] = {m[i].x, m[i].y, m[i].z, m[i].w};
    }
    return result;
}

}  // namespace

Mat4 Mat4::Compose(Vec3 position, Quat rotation, Vec3 scale) {
    // Each of the first three columns is where a unit axis ends up. Their w of 0 keeps the
    // position out of transformed vectors, while points, with a w of 1, pick it up.
    return {{Column(rotation * Vec3::Right() * scale.x, 0.0F),
             Column(rotation * Vec3::Up() * scale.y, 0.0F),
             Column(rotation * Vec3::Forward() * scale.z, 0.0F), Column(position, 1.0F)}};
}

Mat4 Mat4::Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane) {
    return FromGlm(glm::perspectiveLH_NO(verticalDegrees * kDegToRad, aspect, nearPlane, farPlane));
}

Mat4 Mat4::Orthographic(Vec2 min, Vec2 max, float nearPlane, float farPlane) {
    return FromGlm(glm::orthoLH_NO(min.x, max.x, min.y, max.y, nearPlane, farPlane));
}

Mat4 Mat4::Inverse() const {
    const glm::mat4 m = glm::make_mat4(Data());
    // This turns down zero, subnormal, infinite and NaN determinants: a scale of 1e-13 on each
    // axis gives 1e-39, which is subnormal, hence the identity.
    return std::isnormal(glm::determinant(m)) ? FromGlm(glm::inverse(m)) : Mat4{};
}

}  // namespace overcoat
