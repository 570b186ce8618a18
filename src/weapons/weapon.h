#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "weapons/aim_properties.h"
#include "weapons/weapon_stats.h"

namespace overcoat {

class Bot;
class Character;
class ITargetable;
class IWeaponInputHandler;
class WeaponAI;
class WeaponRenderer;
class WeaponRotator;

/// What the nine weapons share. For each match one is equipped in this order: `Init`, `SetStats`,
/// `SetOwner`. From then on it acts only between `ActivateWeapon` and `DeactivateWeapon`, driven by
/// the aim stick for the player and by its `WeaponAI` for a bot.
class Weapon : public Component {
public:
    /// What every weapon is put together from.
    struct Parts {
        AimProperties aimProperties;
        Ref<WeaponRenderer> renderer;
        Ref<WeaponRotator> rotator;
        Ref<SceneObject> barrel;  ///< The place and the axes of every shot.
        Ref<SceneObject> leftHand;
        Ref<SceneObject> rightHand;
    };

    ~Weapon() override;

    /// Builds what the weapon needs to fire; only the first call does anything.
    void Init();
    /// Makes a new input handler or AI, and gives the owner's hands their grips.
    virtual void SetOwner(Character& owner);
    /// Throws for the stats of another kind of weapon.
    virtual void SetStats(const IWeaponStats& stats);
    virtual void ActivateWeapon();
    virtual void DeactivateWeapon();
    void ShowGun();
    void HideGun();
    /// Gives back whatever `SetOwner` borrowed.
    virtual void DestroyBulletPool() {}
    /// Eases the barrel toward a pitch, in degrees upward, if this weapon follows its target.
    virtual void SetYAngle(float /*angle*/) {}

    WeaponType Type() const { return _type; }
    float Damage() const { return _damage; }
    const AimProperties& GetAimProperties() const { return _parts.aimProperties; }
    WeaponRenderer& GetWeaponRenderer() const { return *_parts.renderer; }
    WeaponRotator& GetWeaponRotator() const { return *_parts.rotator; }
    /// Throws unless a bot owns the weapon; the roller never has one.
    WeaponAI& GetWeaponAI() const;
    Character& Owner() const { return *_owner; }

    bool IsActivated() const { return _isActivated; }
    /// Firing, or for a charge weapon aiming.
    bool IsShooting() const { return _isShooting; }
    /// A charge weapon recoils.
    bool IsAnimatingShoot() const { return _isAnimatingShoot; }
    /// A charge weapon turns its owner to a tapped target.
    bool IsAutoShoot() const { return _isAutoShoot; }

    /// The target hit last, for the weapons that note it; or null.
    ITargetable* LastHit() const { return _lastHit.Get(); }
    void SetLastHit(ITargetable* target);

protected:
    Weapon(WeaponType type, Parts parts);

    /// Stores the owner, and builds what drives the weapon for that kind of character.
    void BindOwner(Character& owner);
    /// `BindOwner`, and the owner's hands take the grips. `SetOwner` also gives the barrel's
    /// rotator its owner, which a gun that never pitches its barrel leaves without one.
    void TakeInHand(Character& owner);
    SceneObject& Barrel() const { return *_parts.barrel; }
    bool IsPlayerOwned() const;
    /// Throws for the player's weapon.
    const Bot& OwningBot() const;
    /// Runs the AI's frame step, if there is an AI.
    void UpdateAI();

    bool _isShooting = false;
    bool _isAnimatingShoot = false;
    bool _isAutoShoot = false;

private:
    virtual void OnInit() {}
    /// Every frame while the weapon is activated.
    virtual void OnActiveFrame() = 0;
    virtual std::unique_ptr<IWeaponInputHandler> MakeInputHandler() = 0;
    virtual std::unique_ptr<WeaponAI> MakeAI(Bot& bot) = 0;

    void OnFrame() final;

    WeaponType _type;
    Parts _parts;
    Ref<Character> _owner;
    Ref<ITargetable> _lastHit;
    std::unique_ptr<IWeaponInputHandler> _inputHandler;
    std::unique_ptr<WeaponAI> _weaponAI;
    float _damage = 0.0F;
    bool _isInitialized = false;
    bool _isActivated = false;
};

}  // namespace overcoat
