/*
 * Colours a set of muzzle bursts and plays them all together, one at random, or in rotation.
 */
#include "weapons/muzzle_splashes.h"

#include "paint/effects/mesh_animator.h"
#include "platform/math/random.h"

namespace overcoat {

void MuzzleSplashes::SetTeam(Team team) const {
    for (const Ref<MeshAnimator>& splash : _splashes) {
        splash->SetColor(team);
    }
}

void MuzzleSplashes::PlayAll() const {
    for (const Ref<MeshAnimator>& splash : _splashes) {
        splash->Play();
    }
}

void MuzzleSplashes::PlayRandom() const {
    Random::Pick(_splashes)->Play();
}

void MuzzleSplashes::PlayNext() {
    _splashes.at(_index)->Play();
    // With three bursts the index runs 0, 1, 2 and back to 0.
    _index = (_index + 1) % _splashes.size();
}

}  // namespace overcoat
