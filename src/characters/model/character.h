#pragma once

#include <functional>
#include <memory>
#include <string>

#include "characters/model/character_stats.h"
#include "characters/model/random_player_info.h"
#include "characters/model/state_machine.h"
#include "characters/targets/targetable.h"
#include "platform/scene/component.h"

namespace overcoat {

class CharacterDeathPaint;
class CharacterFlasher;
class CharacterHealt;
class CharacterHitCollider;
class CharacterIK;
class CharacterRenderer;
class CharacterSkin;
class CharacterTransform;
class GroundDetector;
class InfoBar;
class Weapon;
class WeaponContainer;
class WeaponRecharge;
enum class WeaponType;

/// An actor of a match: what the `Player` and the `Bot`s have in common. It is initialised once and
/// then reused: equipped, given a team and enabled for each match, and disabled afterwards.
class Character : public Component, public ITargetable {
public:
    /// `killer` is the last character that hit the dead one, if any did.
    using DeathReport =
        std::function<void(Character& dead, TargetType killType, Character* killer)>;

    struct Links {
        Ref<CharacterHitCollider> hitCollider;
        Ref<CharacterTransform> transform;
        Ref<CharacterSkin> skin;
        Ref<CharacterHealt> health;
        Ref<CharacterFlasher> flasher;
        Ref<CharacterDeathPaint> deathPaint;
        Ref<CharacterRenderer> renderer;
        Ref<CharacterIK> ik;
        Ref<InfoBar> infoBar;
        Ref<GroundDetector> groundDetector;
        Ref<WeaponContainer> weapons;
    };

    ~Character() override;

    bool IsPlayer() const { return _isPlayer; }
    bool IsAlive() const { return _isAlive; }
    /// Out of health but still counted as alive: its state machine ends that at its next step.
    bool MustDie() const;
    /// In the current match.
    int KillsAmount() const { return _killsAmount; }
    const RandomPlayerInfo& PlayerInfo() const { return _playerInfo; }
    Vec3 Position() const { return Object().Position(); }

    CharacterTransform& GetTransform() const { return *_links.transform; }
    CharacterSkin& GetSkin() const { return *_links.skin; }
    CharacterHealt& GetHealth() const { return *_links.health; }
    CharacterFlasher& GetFlasher() const { return *_links.flasher; }
    CharacterIK& GetIK() const { return *_links.ik; }
    InfoBar& GetInfoBar() const { return *_links.infoBar; }
    GroundDetector& GetGroundDetector() const { return *_links.groundDetector; }
    /// The weapon of the current or the last match.
    Weapon& GetWeapon() const { return *_weapon; }
    WeaponRecharge& GetWeaponRecharge() const { return *_weaponRecharge; }

    TargetType GetTargetType() const override { return _targetType; }
    void InitTarget(TargetType targetType) override { _targetType = targetType; }
    Vec3 GetTargetPosition() const override { return Position(); }
    Team GetTeam() const override { return _team; }
    Vec3 GetForward() const override { return Object().Forward(); }
    bool CanBeTargetForTeam(Team /*team*/) const override { return _isAlive; }
    void TergetOfPlayer() override;
    void UndoAsPlayerTarget() override;
    SceneObject* GetTargetTransform() const override { return &Object(); }
    bool IsPriorityTarget() const override { return false; }

    virtual void Init(DeathReport onDead);

    // Getting ready for a match: the weapon comes before the team.
    void SetWeapon(WeaponType weaponType);
    void ReturnWeapon();
    void SetCharacterStats(const ICharacterStats& stats);
    void SetPlayerInfo(const std::string& name, const ui::SpriteRef& flag);
    virtual void SetTeam(Team team);
    /// Members of the player's team take a third of the damage that characters deal.
    void SetPlayerTeam(Team team) { _playerTeam = team; }

    virtual void EnableCharacter(Team playerTeam, bool tutorialCharacter);
    virtual void DisableCharacter();

    virtual void HitCharacterByCharacter(float damage, Character& attacker);
    virtual void HitCharacterByTurret(float damage);
    void HealCharacter(int heal);
    void EnableDamage() { _canBeDamaged = true; }
    void DisableDamage() { _canBeDamaged = false; }

    virtual void CharacterKilled();
    virtual void RespawnCharacter();
    /// For a character whose team is out for good; the roster does the removing.
    virtual void KillCompletely() {}

    void IncreaseKillAmount() { ++_killsAmount; }
    void CharacterIsMVP(bool isMvp);

    /// Whether it is under the paint.
    virtual bool IsSwimming() const = 0;

protected:
    Character(const Links& links, bool isPlayer);

    StateMachine& Machine() { return _machine; }
    bool CanBeDamaged() const { return _canBeDamaged; }
    /// Whether a hit may be heard now; if so, the next one may not for a moment.
    bool TakeHitSoundTurn();
    void ReportDeath();
    void ShowPlayerInfo(RandomPlayerInfo info);

private:
    void OnFrame() override;

    Links _links;
    bool _isPlayer;
    StateMachine _machine;
    DeathReport _onDead;
    RandomPlayerInfo _playerInfo;
    Ref<Weapon> _weapon;
    std::unique_ptr<WeaponRecharge> _weaponRecharge;
    Team _team = Team::Team1;
    Team _playerTeam = Team::Team1;
    TargetType _targetType = TargetType::Enemy;
    bool _isAlive = false;
    bool _canBeDamaged = false;
    int _killsAmount = 0;
    Ref<Character> _lastHitCharacter;
    TargetType _lastHitType = TargetType::Tower;  ///< Stands for "not hit yet".
    float _nextHitTime = 0.0F;
};

}  // namespace overcoat
