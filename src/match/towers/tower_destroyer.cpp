/*
 * Switches the intact parts off and starts the splash and the shards, or undoes this for reuse.
 * SetSplashTeam comes before DestroyTower, so that the splash plays in the colour of the winning
 * paint.
 */
#include "match/towers/tower_destroyer.h"

#include "paint/effects/broken_glass.h"
#include "paint/effects/mesh_animator.h"

namespace overcoat {

void TowerDestroyer::Init() {
    _links.brokenGlass->Init();
}

void TowerDestroyer::ToDeafult() {
    _links.brokenGlass->ToDefault();
    _links.splash->Stop();
    ShowIntactParts(true);
}

void TowerDestroyer::SetSplashTeam(Team team) {
    _links.splash->SetColor(team);
}

void TowerDestroyer::DestroyTower() {
    ShowIntactParts(false);
    _links.splash->Play();
    _links.brokenGlass->DestroyGlass();
}

void TowerDestroyer::ShowIntactParts(bool show) {
    _links.paint->SetActive(show);
    _links.glass->SetActive(show);
    _links.flag->SetActive(show);
}

}  // namespace overcoat
