#pragma once

#include <array>

#include "platform/math/geometry.h"
#include "platform/scene/layer.h"

namespace overcoat {

/// What turns the space in front of a camera into a picture.
struct Lens {
    float fieldOfView = 60.0F;  ///< Degrees from the bottom edge to the top.
    /// Half the height shown, in world units; above 0 the lens is orthographic.
    float orthographicSize = 0.0F;
    float nearClip = 0.3F;
    float farClip = 1000.0F;

    /// The world units from the picture's bottom to its top at a depth.
    float HeightAt(float depth) const;
};

/// A camera at one moment, as drawing needs it.
struct View {
    View(Vec3 eye, Quat orientation, const Lens& lens, Vec2 targetSize);

    Vec3 position;
    Quat rotation;
    Vec3 forward;
    Vec2 pixelSize;
    /// The picture spans `heightPerDepth` * depth + `heightAtEye` world units from its bottom to
    /// its top.
    float heightPerDepth = 0.0F;
    float heightAtEye = 0.0F;
    Mat4 viewProjection;
    LayerMask layers = LayerMask::All();
    /// How far a model may stray from its true shape, in pixels.
    float pixelError = 0.0F;

    float DepthOf(Vec3 point) const { return Dot(point - position, forward); }
    /// The world units that the picture spans at a depth.
    Vec2 SizeAt(float depth) const;
    /// `pixelError` in world units, at the nearest part of `bounds`.
    float ErrorAllowedFor(const Bounds& bounds) const;
    /// False only for a box that is wholly outside the picture.
    bool Sees(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> _planes;
};

}  // namespace overcoat
