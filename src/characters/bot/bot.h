#pragma once

#include <functional>
#include <memory>

#include "characters/model/character.h"

namespace overcoat {

class AgentController;
class BotAnimator;
class BotRotator;
class BotScaler;
class BotSwimmer;
class BotTarget;
class WeaponAI;
struct BotStates;

/// A character that plays by itself: it runs, fights, heals, swims under fences, jumps down or is
/// dead (see `BotStates`).
class Bot final : public Character {
public:
    struct Parts {
        Ref<BotAnimator> animator;
        Ref<BotSwimmer> swimmer;
        Ref<BotTarget> target;
        Ref<BotRotator> rotator;
        Ref<AgentController> agent;
        Ref<BotScaler> scaler;
    };

    Bot(const Links& links, const Parts& parts);
    ~Bot() override;

    BotAnimator& GetAnimator() const { return *_parts.animator; }
    BotSwimmer& GetSwimmer() const { return *_parts.swimmer; }
    BotTarget& GetBotTarget() const { return *_parts.target; }
    BotRotator& GetRotator() const { return *_parts.rotator; }
    AgentController& GetAgent() const { return *_parts.agent; }
    BotScaler& GetScaler() const { return *_parts.scaler; }
    /// Throws for a weapon that bots cannot use.
    WeaponAI& GetWeaponAI() const;

    /// A tutorial bot goes nowhere of its own accord, and only runs and fights.
    bool IsTutorialBot() const { return _isTutorialBot; }

    /// Sets what runs at each respawn, until the bot leaves the match.
    void OnRespawn(std::function<void(Bot&)> action) { _onRespawn = std::move(action); }
    /// Takes a random name, under that flag.
    void GenerateNewPlayerInfo(const ui::SpriteRef& flag);
    void SetFlag(const ui::SpriteRef& flag);
    void TeleportToPosition(Vec3 position);

    void TergetOfPlayer() override;
    void UndoAsPlayerTarget() override;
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
    std::unique_ptr<BotStates> _states;
    std::function<void(Bot&)> _onRespawn;
    bool _isTutorialBot = false;
};

}  // namespace overcoat
