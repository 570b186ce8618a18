/*
 * Plays the opening of the box in two stages. The animator runs the "Open" clip and raises events;
 * on "Explode" it is switched off, the walls fly apart in the physics step, and a moment later the
 * cards are dealt. Play puts everything back, so it can be called for one box after another.
 */
#include "progression/box/loot_box_animator.h"

#include "paint/effects/frame_mesh_animator.h"
#include "platform/animation/animator.h"
#include "platform/core/time.h"
#include "platform/render/particles/particle_system.h"
#include "progression/box/card_shooter.h"

namespace overcoat {
namespace {

constexpr float kWallSpeed = 15.0F;  ///< Units a second.
constexpr float kDealDelay = 0.12F;  ///< Seconds after the burst.

}  // namespace

void LootBoxAnimator::OnAttach() {
    for (const Ref<SceneObject>& wall : _links.extendBoxes) {
        // Stored before any wall has moved, in the order of extendBoxes. Play pairs the two lists
        // by index, so that list must keep its order and size.
        _extendBoxesStartPositions.push_back(wall->LocalPosition());
    }
    _links.animator->OnEvent("LootBoxFall", [this] { LootBoxFall(); });
    _links.animator->OnEvent("Explode", [this] { Explode(); });
}

void LootBoxAnimator::Play() {
    for (std::size_t i = 0; i < _links.extendBoxes.size(); ++i) {
        _links.extendBoxes[i]->SetLocalPosition(_extendBoxesStartPositions[i]);
    }
    ShowItems(true);
    _wallMove = false;
    // Explode left the animator disabled, so it has to be enabled before the clip is started.
    _links.animator->SetEnabled(true);
    _links.animator->Play("Open");
}

void LootBoxAnimator::LootBoxFall() {
    _links.cameraAnimation->Play("CameraShake");
    _links.smoke->Play();
}

void LootBoxAnimator::Explode() {
    // Stays set until the next Play, so the walls keep flying while the cards are shown.
    _wallMove = true;
    _links.animator->SetEnabled(false);
    _links.cameraAnimation->Play("CameraShake");
    _links.explode->Play();
    _links.frameMeshAnimator->Play();
    ShowItems(false);
    // The short delay lets the burst be seen before the cards leave the box.
    CallAfter(kDealDelay, [this] { _links.shootCard->ShootCards(); });
}

void LootBoxAnimator::ShowItems(bool shown) {
    for (const Ref<SceneObject>& item : _links.itemsToHide) {
        item->SetActive(shown);
    }
}

void LootBoxAnimator::OnPhysicsStep() {
    if (!_wallMove) {
        return;
    }
    for (const Ref<SceneObject>& wall : _links.extendBoxes) {
        // Each wall flies straight away from the centre, so its direction holds from step to step.
        const Vec3 outward = (wall->Position() - _links.centre->Position()).Normalized();
        // A step of 0.02 seconds moves a wall 0.3 units.
        wall->SetPosition(wall->Position() + outward * (kWallSpeed * Time::Delta()));
    }
}

}  // namespace overcoat
