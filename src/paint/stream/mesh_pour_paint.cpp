/*
 * Turns a stream's drops into a mesh in two steps: UpdatePoints schedules the tube and registers
 * with JobsHandler, whose later call to ForceComplete copies the result into the mesh. Initialize
 * must come first, as it sets the barrel and the renderer that the other steps use.
 */
#include "paint/stream/mesh_pour_paint.h"

#include "paint/colors/color_set.h"
#include "paint/stream/jobs_handler.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh/mesh.h"

namespace overcoat {

void MeshPourPaint::Initialize(SceneObject& barrel) {
    _barrel = barrel;
    _meshRenderer = Object().Get<MeshRenderer>();
    _meshRenderer->SetMesh(Mesh::Create());
    _meshRenderer->SetEnabled(false);
}

void MeshPourPaint::SetColors(const GlowingColor& colors) {
    colors.ApplyTo(_meshRenderer->Properties());
}

void MeshPourPaint::UpdatePoints(std::span<const StreamDrop> drops,
                                 const JobHandle& moveJobHandle) {
    // When this is false nothing is scheduled or registered, so the mesh keeps its last contents,
    // unseen.
    const bool isDrawn = drops.size() >= TubeBuilder::kMinDrops && Graphics::IsOpen();
    _meshRenderer->SetEnabled(isDrawn);
    if (isDrawn) {
        _jobHandle = _builder.Schedule(drops, _barrel->Right(), moveJobHandle);
        JobsHandler::Handler().AddPourHandle(*this);
    }
}

void MeshPourPaint::ForceComplete() {
    // The job fills the builder's arrays, so they may be read only after this.
    _jobHandle.Complete();
    _meshRenderer->GetMesh()->Set(_builder.Vertices(), _builder.Triangles());
}

void MeshPourPaint::ClearMesh() {
    _meshRenderer->GetMesh()->Clear();
    _meshRenderer->SetEnabled(false);
}

MeshPourPaint& MeshPaintController::GeneratePaint(SceneObject& barrel) {
    auto& pour = Scene::Instantiate(_meshPaintTemplate, Object()).Get<MeshPourPaint>();
    pour.Initialize(barrel);
    return pour;
}

}  // namespace overcoat
