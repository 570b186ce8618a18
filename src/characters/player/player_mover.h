#pragma once

#include "characters/targets/targetable.h"
#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

class CharacterController;
class PaintMoveSystem;
class Player;

/// Walks and turns the player by the sticks, keeps it on the ground, and locks its aim on to a
/// target that the aim stick points near.
class PlayerMover : public Component {
public:
    struct Settings {
        float moveSpeed = 0.0F;    ///< Units per second.
        float rotateSpeed = 0.0F;  ///< The share of the remaining turn, per second.
        CONTENT_FIELDS(moveSpeed, rotateSpeed)
    };

    struct Links {
        Ref<CharacterController> controller;
        Ref<PaintMoveSystem> paintMoveSystem;  ///< Is told while the aim is locked on.
    };

    PlayerMover(const Settings& settings, const Links& links)
        : _settings(settings), _links(links) {}

    void Init(Player& player);

    /// One frame of the move stick.
    void MovePlayer();
    /// One frame of the aim stick.
    void RotatePlayer();
    void StopAming();
    /// Faces `direction` over the ground at once.
    void RotateCustom(Vec3 direction);
    /// Moves as far as collisions allow, turning that way.
    void AddPosition(Vec3 moveVector);

private:
    void OnFrame() override;

    bool IsWeaponTurning() const;
    void UpdateTarget();
    void StartAming();
    /// Whether the stick points near enough to the target to aim at it.
    bool TryAimAtTarget(Vec3 stickDirection);
    void TurnTowards(Vec3 direction);

    Settings _settings;
    Links _links;
    Ref<Player> _player;
    Quat _targetRotation;
    Ref<ITargetable> _currentTarget;
    bool _isAming = false;
};

}  // namespace overcoat
