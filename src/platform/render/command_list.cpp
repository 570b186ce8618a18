/*
 * Records draws and replays them on the GPU in the order they were made. Each draw keeps its own
 * copy of the target and scissor in force when it was recorded, so later changes touch only later
 * draws. Executing leaves the list as it was, so it can run again until it is cleared.
 */
#include "platform/render/command_list.h"

#include <stdexcept>
#include <utility>

#include "platform/core/runtime.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/gpu/gpu.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh/full_target_quad.h"
#include "platform/render/mesh/mesh.h"
#include "platform/render/texture/render_texture.h"

namespace overcoat {

void CommandList::SetRenderTarget(RenderTexturePtr target) {
    _target = std::move(target);
    _scissor.reset();
}

void CommandList::SetScissor(const Rect& area) {
    _scissor = area;
}

void CommandList::DrawRenderer(const MeshRenderer& renderer, MaterialPtr material,
                               std::size_t subMesh) {
    DrawMesh(renderer.GetMesh(), renderer.Object().WorldMatrix(), std::move(material), subMesh);
}

void CommandList::DrawMesh(MeshPtr mesh, const Mat4& model, MaterialPtr material,
                           std::size_t subMesh) {
    if (!mesh || !material) {
        throw std::invalid_argument("A draw needs a mesh and a material");
    }
    // The target is checked at recording, so setting one afterwards does not bring the draw back.
    // A missing mesh or material throws even without a target.
    if (_target) {
        _draws.push_back({_target, _scissor, std::move(mesh), model, std::move(material), subMesh});
    }
}

void CommandList::DrawFullTarget(MaterialPtr material) {
    DrawMesh(Runtime::Service<FullTargetQuad>().mesh, {}, std::move(material));
}

void CommandList::Execute() const {
    Gpu* gpu = Graphics::Device();
    if (gpu == nullptr) {
        return;
    }
    gpu->SetViewProjection({});
    for (const Draw& draw : _draws) {
        gpu->SetTarget(draw.target.get());
        if (draw.scissor) {
            const Vec2 size{static_cast<float>(draw.target->Width()),
                            static_cast<float>(draw.target->Height())};
            // The fractions become texels only now: 0.25 to 0.75 of a target 512 wide gives 128 to
            // 384.
            gpu->SetScissor(Rect{draw.scissor->min * size, draw.scissor->max * size});
        }
        gpu->Draw({draw.mesh.get(), draw.subMesh, draw.material.get(), draw.model});
    }
}

void CommandList::Clear() {
    _draws.clear();
    // This drops the scissor too, through the reset in `SetRenderTarget`.
    SetRenderTarget(nullptr);
}

}  // namespace overcoat
