#pragma once

#include <memory>

#include "characters/model/character.h"

namespace overcoat {

class PlayerInputData;
class PlayerMover;
class PlayerSwimmer;
class PlayerSwimScaler;
class PlayerTargetSelector;
class TargetDetector;
struct PlayerStates;

/// The human's character, which stands, runs, swims or is dead (see `PlayerStates`).
class Player final : public Character {
public:
    struct Parts {
        Ref<PlayerInputData> input;
        Ref<PlayerMover> mover;
        Ref<PlayerSwimmer> swimmer;
        Ref<PlayerSwimScaler> swimScaler;
        Ref<TargetDetector> opponentDetector;
        Ref<PlayerTargetSelector> targetSelector;
    };

    Player(const Links& links, const Parts& parts);
    ~Player() override;

    PlayerInputData& GetInput() const { return *_parts.input; }
    PlayerMover& GetMover() const { return *_parts.mover; }
    PlayerSwimmer& GetSwimmer() const { return *_parts.swimmer; }
    PlayerSwimScaler& GetSwimScaler() const { return *_parts.swimScaler; }
    TargetDetector& GetOpponentDetector() const { return *_parts.opponentDetector; }
    PlayerTargetSelector& GetTargetSelector() const { return *_parts.targetSelector; }

    /// Sets what runs at each respawn, until the player leaves the match.
    void OnPlayerRespawn(Action action) { _onPlayerRespawn = std::move(action); }

    void Init(DeathReport onDead) override;
    void SetTeam(Team team) override;
    void EnableCharacter(Team playerTeam, bool tutorialCharacter) override;
    void DisableCharacter() override;
    void HitCharacterByCharacter(float damage, Character& attacker) override;
    void HitCharacterByTurret(float damage) override;
    void CharacterKilled() override;
    void RespawnCharacter() override;
    bool IsSwimming() const override;

private:
    /// Whether a hit lands now; one that does is heard.
    bool AcceptHit();

    Parts _parts;
    std::unique_ptr<PlayerStates> _states;
    Action _onPlayerRespawn;
    bool _isTutorialPlayer = false;
};

}  // namespace overcoat
