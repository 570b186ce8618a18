#pragma once

#include "platform/render/components/renderer.h"

namespace overcoat {

/// Draws a mesh where its object stands. The mesh may be null or replaced at any time.
class MeshRenderer : public Renderer {
public:
    MeshRenderer(MeshPtr mesh, MaterialPtr material);
    MeshRenderer(MeshPtr mesh, const std::vector<MaterialPtr>& materials);

    const MeshPtr& GetMesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh);

    /// Weights are 0..100. Throws when the mesh has no such blend shape.
    void SetBlendShapeWeight(std::size_t index, float weight);
    float BlendShapeWeight(std::size_t index) const;

    /// Of the mesh without its blend shapes.
    Bounds WorldBounds() const override;
    const Mesh* MeshFor(const View& view) override;

private:
    const Mesh* Blend(const Mesh& source);

    MeshPtr _mesh;
    std::vector<float> _weights;
    MeshPtr _blended;
    const Mesh* _blendedFrom = nullptr;  ///< Null when `_blended` is out of date.
};

}  // namespace overcoat
