#pragma once

#include <span>

#include "foundation/objects/singleton.h"
#include "paint/stream/tube_builder.h"
#include "platform/scene/scene.h"

namespace overcoat {

class MeshRenderer;
struct GlowingColor;

/// Draws a stream as one tube, with the `MeshRenderer` of its object, which stands at the origin.
class MeshPourPaint : public Component {
public:
    explicit MeshPourPaint(const TubeBuilder::Settings& settings) : _builder(settings) {}

    void Initialize(SceneObject& barrel);
    void SetColors(const GlowingColor& colors);

    /// Schedules this frame's tube behind the job that moves `drops`, or hides it when they are
    /// too few.
    void UpdatePoints(std::span<const StreamDrop> drops, const JobHandle& moveJobHandle);
    /// Waits for the tube and shows it.
    void ForceComplete();
    void ClearMesh();

private:
    TubeBuilder _builder;
    JobHandle _jobHandle;
    Ref<SceneObject> _barrel;
    Ref<MeshRenderer> _meshRenderer;
};

/// Makes the pistols' tubes, as its children.
class MeshPaintController : public MonoSingleton<MeshPaintController> {
public:
    explicit MeshPaintController(ObjectTemplate meshPaintTemplate)
        : _meshPaintTemplate(std::move(meshPaintTemplate)) {}

    MeshPourPaint& GeneratePaint(SceneObject& barrel);

private:
    ObjectTemplate _meshPaintTemplate;
};

}  // namespace overcoat
