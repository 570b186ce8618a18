/*
 * Turns a camera's pose and lens into one matrix and six planes, and answers questions of size and
 * visibility from them. The constructor reduces either kind of lens to a height that is linear in
 * depth, which `SizeAt` and through it `ErrorAllowedFor` read, while `Sees` tests boxes against
 * the planes.
 */
#include "platform/render/pipeline/view.h"

#include <algorithm>

namespace overcoat {
namespace {

/// How far a box reaches from its centre along a direction.
float Reach(const Bounds& bounds, Vec3 direction) {
    // `Max` gives the direction without its signs: extents of (1, 2, 3) reach 3 along (0, 0, -1).
    return Dot(bounds.Extents(), Max(direction, -direction));
}

Vec4 Row(const Mat4& matrix, float Vec4::*row) {
    return {matrix.columns[0].*row, matrix.columns[1].*row, matrix.columns[2].*row,
            matrix.columns[3].*row};
}

}  // namespace

// At 60 degrees and depth 10 this is 2 * 10 * tan(30°), about 11.5; an orthographic size of 5
// gives 10 at any depth.
float Lens::HeightAt(float depth) const {
    return 2.0F * (orthographicSize > 0.0F ? orthographicSize
                                           : depth * std::tan(fieldOfView * kDegToRad / 2.0F));
}

View::View(Vec3 eye, Quat orientation, const Lens& lens, Vec2 targetSize)
    : position(eye),
      rotation(orientation),
      forward(orientation * Vec3::Forward()),
      pixelSize(targetSize),
      heightPerDepth(lens.HeightAt(1.0F) - lens.HeightAt(0.0F)),
      heightAtEye(lens.HeightAt(0.0F)) {
    Mat4 projection;
    if (lens.orthographicSize > 0.0F) {
        const Vec2 corner = SizeAt(0.0F) / 2.0F;
        projection = Mat4::Orthographic(-corner, corner, lens.nearClip, lens.farClip);
    } else {
        projection = Mat4::Perspective(lens.fieldOfView, pixelSize.x / pixelSize.y, lens.nearClip,
                                       lens.farClip);
    }
    // Read from the right: the eye moves to the origin, its rotation is undone, then the lens
    // applies.
    viewProjection = projection * Mat4::Compose({}, rotation.Inverse()) * Mat4::Compose(-position);

    // A point is in the picture where -w <= x <= w, and likewise for y and z, so each sum or
    // difference of rows is a plane that is positive inside.
    const Vec4 w = Row(viewProjection, &Vec4::w);
    std::size_t next = 0;
    for (const auto axis : {&Vec4::x, &Vec4::y, &Vec4::z}) {
        _planes[next++] = w + Row(viewProjection, axis);
        _planes[next++] = w - Row(viewProjection, axis);
    }
}

Vec2 View::SizeAt(float depth) const {
    const float height = heightPerDepth * depth + heightAtEye;
    return {height * pixelSize.x / pixelSize.y, height};
}

float View::ErrorAllowedFor(const Bounds& bounds) const {
    // A box that reaches behind the eye counts as depth 0, where a perspective lens allows no
    // error.
    const float depth = std::max(DepthOf(bounds.Center()) - Reach(bounds, forward), 0.0F);
    return pixelError * SizeAt(depth).y / pixelSize.y;
}

bool View::Sees(const Bounds& bounds) const {
    return std::ranges::all_of(_planes, [&](Vec4 plane) {
        // The planes are not of unit length, but distance and reach scale alike, so the sign
        // holds.
        return Dot(plane.Xyz(), bounds.Center()) + plane.w + Reach(bounds, plane.Xyz()) >= 0.0F;
    });
}

}  // namespace overcoat
