#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/render/resources.h"

namespace overcoat {

class MeshRenderer;

/// Draws into render textures outside any camera. Blending and culling are the material's;
/// materials are read when the list is executed. uViewProjection is the identity.
class CommandList {
public:
    /// Ends any scissor.
    void SetRenderTarget(RenderTexturePtr target);
    /// Limits the draws that follow to this part of the target, in texture coordinates, rounded
    /// outwards to texels.
    void SetScissor(const Rect& area);

    /// The renderer's finest mesh, where its object stands now.
    void DrawRenderer(const MeshRenderer& renderer, MaterialPtr material, std::size_t subMesh = 0);
    void DrawMesh(MeshPtr mesh, const Mat4& model, MaterialPtr material, std::size_t subMesh = 0);
    /// A quad with positions -1..1 and texture coordinates 0..1, which covers the target.
    void DrawFullTarget(MaterialPtr material);

    /// Runs the commands at once; with no display, does nothing. Draws without a target are passed
    /// over.
    void Execute() const;
    /// Forgets the commands, the target and the scissor.
    void Clear();

private:
    struct Draw {
        RenderTexturePtr target;
        std::optional<Rect> scissor;
        MeshPtr mesh;
        Mat4 model;
        MaterialPtr material;
        std::size_t subMesh;
    };

    RenderTexturePtr _target;
    std::optional<Rect> _scissor;
    std::vector<Draw> _draws;
};

}  // namespace overcoat
