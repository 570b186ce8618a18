#pragma once

#include "characters/swimming/swimmer.h"
#include "platform/content/content_fields.h"

namespace overcoat {

class CharacterController;
class Player;

/// Moves and heals the player under the paint, and lowers its capsule under a fence.
class PlayerSwimmer final : public Swimmer {
public:
    struct Capsule {
        Vec3 center;
        float radius = 0.0F;
        float height = 0.0F;
        CONTENT_FIELDS(center, radius, height)
    };

    struct Settings {
        float swimSpeed = 0.0F;   ///< Units per second.
        float healAmount = 0.0F;  ///< Heals per second.
        Capsule walking;
        Capsule underFence;
        CONTENT_FIELDS(swimSpeed, healAmount, walking, underFence)
    };

    PlayerSwimmer(const Settings& settings, Ref<CharacterController> controller)
        : _settings(settings), _characterController(controller) {}

    void Init(Player& player);

    /// On own paint, with the move stick dragged and the dive button held.
    bool CanSwim() const;
    void StartSwim();
    void StopSwim();

    /// While blocked, the player is at a fence, where a swim cannot end.
    bool IsBlockSwim() const { return _isBlockSwim; }
    void BlockSwim(bool block);

private:
    void OnFrame() override;
    void OnDisable() override;

    void SetCapsule(const Capsule& capsule);
    void PlanNextHeal();

    Settings _settings;
    Ref<CharacterController> _characterController;
    Ref<Player> _player;
    float _healTime = 0.0F;
    bool _isBlockSwim = false;
};

}  // namespace overcoat
