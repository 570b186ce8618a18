#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace overcoat {

class Animator;
class CardShooter;
class FrameMeshAnimator;
class ParticleSystem;

/// The box's fall and burst, which end by dealing the cards.
class LootBoxAnimator : public Component {
public:
    struct Links {
        Ref<CardShooter> shootCard;
        Ref<Animator> animator;         ///< Plays "Open".
        Ref<Animator> cameraAnimation;  ///< Plays "CameraShake".
        Ref<ParticleSystem> smoke;
        Ref<ParticleSystem> explode;
        Ref<FrameMeshAnimator> frameMeshAnimator;
        Ref<SceneObject> centre;                    ///< What the walls fly away from.
        std::vector<Ref<SceneObject>> extendBoxes;  ///< The walls.
        std::vector<Ref<SceneObject>> itemsToHide;
    };

    explicit LootBoxAnimator(Links links) : _links(std::move(links)) {}

    /// Puts the box together again and drops it.
    void Play();

private:
    void OnAttach() override;
    void OnPhysicsStep() override;

    void LootBoxFall();
    void Explode();
    void ShowItems(bool shown);

    Links _links;
    std::vector<Vec3> _extendBoxesStartPositions;
    bool _wallMove = false;
};

}  // namespace overcoat
