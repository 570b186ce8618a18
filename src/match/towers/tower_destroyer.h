#pragma once

#include "paint/team.h"
#include "platform/scene/component.h"

namespace overcoat {

class BrokenGlass;
class MeshAnimator;

/// Exchanges a tower's vessel and flag for a splash and flying shards, and back.
class TowerDestroyer : public Component {
public:
    struct Links {
        Ref<BrokenGlass> brokenGlass;
        Ref<SceneObject> paint;
        Ref<SceneObject> glass;
        Ref<SceneObject> flag;
        Ref<MeshAnimator> splash;
    };

    explicit TowerDestroyer(Links links) : _links(std::move(links)) {}

    void Init();
    void ToDeafult();
    void SetSplashTeam(Team team);
    void DestroyTower();

private:
    void ShowIntactParts(bool show);

    Links _links;
};

}  // namespace overcoat
