/*
 * Picks the mesh to draw for a view: a level of detail within the allowed error, with blend shapes
 * applied if any weight is set. The blended copy is cached with the mesh it came from, and
 * changing the mesh or a weight clears that mark.
 */
#include "platform/render/components/mesh_renderer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/render/mesh/mesh.h"
#include "platform/render/pipeline/view.h"

namespace overcoat {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material)
    : MeshRenderer(std::move(mesh), std::vector<MaterialPtr>{std::move(material)}) {}

MeshRenderer::MeshRenderer(MeshPtr mesh, const std::vector<MaterialPtr>& materials)
    : Renderer(materials), _mesh(std::move(mesh)) {}

void MeshRenderer::SetMesh(MeshPtr mesh) {
    _mesh = std::move(mesh);
    _blendedFrom = nullptr;
}

void MeshRenderer::SetBlendShapeWeight(std::size_t index, float weight) {
    if (!_mesh || index >= _mesh->BlendShapeCount()) {
        throw std::out_of_range("The mesh of \"" + Object().Name() + "\" has no such blend shape");
    }
    // Gives every shape a weight, new ones at 0, before the index is used.
    _weights.resize(_mesh->BlendShapeCount());
    if (std::exchange(_weights[index], weight) != weight) {
        _blendedFrom = nullptr;
    }
}

float MeshRenderer::BlendShapeWeight(std::size_t index) const {
    return index < _weights.size() ? _weights[index] : 0.0F;
}

Bounds MeshRenderer::WorldBounds() const {
    return (_mesh ? _mesh->LocalBounds() : Bounds{}).Transformed(Object().WorldMatrix());
}

const Mesh* MeshRenderer::MeshFor(const View& view) {
    if (!_mesh) {
        return nullptr;
    }
    const Vec3 scale = Object().WorldScale();
    const float largest =
        std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z), kMinVectorLength});
    // The allowed error is divided by the largest scale to bring it into mesh space: 0.1 at scale
    // 4 becomes 0.025. The lower bound on the scale prevents division by zero.
    const Mesh& mesh = _mesh->WithinError(view.ErrorAllowedFor(WorldBounds()) / largest);
    const bool isAtRest =
        std::ranges::all_of(_weights, [](float weight) { return weight == 0.0F; });
    return isAtRest || mesh.BlendShapeCount() == 0 ? &mesh : Blend(mesh);
}

const Mesh* MeshRenderer::Blend(const Mesh& source) {
    if (!_blended) {
        _blended = Mesh::Create();
    }
    // Blends again after a reset or when another level of detail is chosen; views that alternate
    // between levels blend each time.
    if (std::exchange(_blendedFrom, &source) != &source) {
        _blended->Set(source.Blended(_weights));
    }
    return _blended.get();
}

}  // namespace overcoat
