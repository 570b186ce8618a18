#pragma once

#include <vector>

#include "paint/team.h"
#include "platform/scene/component.h"

namespace overcoat {

class MeshRenderer;

/// Colours and outlines a gun on show. Its solid parts take the team's paint where their shapes
/// are of the team's colour, and its glass tanks the team's liquid.
class GunRenderer : public Component {
public:
    struct Links {
        std::vector<Ref<MeshRenderer>> solids;
        std::vector<Ref<MeshRenderer>> liquids;
    };

    explicit GunRenderer(Links links) : _links(std::move(links)) {}

    /// Also ends the highlight. With `getOrigin` the team is taken as the index of a colour set.
    void SetTeamColor(Team team, bool getOrigin = false);
    void SetSelected();
    void SetUnSelected();

private:
    /// Until it is given a team it wears the first colour set, as a display character does.
    void OnFirstFrame() override;
    void SetSecondOutline(float scale);

    Links _links;
    bool _hasColors = false;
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
