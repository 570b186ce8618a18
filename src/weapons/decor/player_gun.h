#pragma once

#include "paint/team.h"
#include "platform/scene/component.h"

namespace overcoat {

class MeshRenderer;

/// Colours and outlines a display gun: one mesh of three materials, the first and last its paint.
class GunRenderer : public Component {
public:
    explicit GunRenderer(MeshRenderer& meshRenderer);

    /// Also ends the highlight.
    void SetTeamColor(Team team);
    void SetSelected();
    void SetUnSelected();

private:
    Ref<MeshRenderer> _meshRenderer;
};

/// A gun that is only held: it never fires, but takes the highlight.
class PlayerGun : public Component {
public:
    explicit PlayerGun(GunRenderer& gunRenderer) : _gunRenderer(gunRenderer) {}

    void SetSelected() { _gunRenderer->SetSelected(); }
    void SetUnSelected() { _gunRenderer->SetUnSelected(); }

private:
    Ref<GunRenderer> _gunRenderer;
};

/// Follows a shooter's rotation with a lag, however its own parent turns.
class GunTargetPoint : public Component {
public:
    explicit GunTargetPoint(SceneObject& shooter) : _shooter(shooter) {}

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<SceneObject> _shooter;
    Quat _rotation;
};

}  // namespace overcoat
