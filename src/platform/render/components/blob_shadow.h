#pragma once

#include "platform/render/components/mesh_renderer.h"

namespace overcoat {

/// A soft, round shadow for something that moves. It lies level at its object, which belongs on the
/// ground.
class BlobShadow : public MeshRenderer {
public:
    /// `radius` follows the object's scale; `strength` 1 is as dark as the shade of scenery.
    explicit BlobShadow(float radius, float strength = 1.0F);

    Bounds WorldBounds() const override;
    Mat4 DrawMatrix() const override;

private:
    float _radius;
};

}  // namespace overcoat
