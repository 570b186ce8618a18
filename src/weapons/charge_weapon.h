#pragma once

#include "weapons/weapon.h"

namespace overcoat {

class AimDisplay;

/// A weapon that aims while the stick is dragged and fires on release, once it has recharged. A tap
/// on the stick turns the player to the nearest target and fires, or fires straight ahead.
class ChargeWeapon : public Weapon {
public:
    struct Cycle {
        float rechargeDuration = 1.0F;   ///< Seconds.
        float afterShootDelay = 0.3F;    ///< Seconds of recoil, in which the owner cannot turn.
        float autoShootDuration = 0.2F;  ///< Seconds of turning to a tapped target.
        Vec3 recoilOffset;               ///< How far the gun is pushed at the peak of its recoil.

        CONTENT_FIELDS(rechargeDuration, afterShootDelay, autoShootDuration, recoilOffset)
    };

    /// What a shot gains by its charge, which runs from 0 to 1.
    struct Charge {
        float minDamageFactor = 1.0F;  ///< The share of the full damage at charge 0.
        float minRadius = 0.0F;
        float maxRadius = 0.0F;
        CONTENT_FIELDS(minDamageFactor, minRadius, maxRadius)

        float Damage(float full, float charge) const {
            return Lerp(full * minDamageFactor, full, charge);
        }
        float Radius(float charge) const { return Lerp(minRadius, maxRadius, charge); }
    };

    void SetOwner(Character& owner) override;
    void DeactivateWeapon() override;

    virtual void StartAim() { _isShooting = true; }
    /// One frame of aiming, with the stick's deflection.
    virtual void Aim(Vec2 aimOffset) = 0;
    /// Ends aiming, or a turn to a tapped target, without a shot.
    virtual void StopAim();
    /// The release: ends aiming, and fires if recharged.
    virtual void Shoot();
    /// The tap. Does nothing unless the weapon is activated and recharged.
    void TryShootNearest();

    bool IsRecharged() const;

protected:
    /// The charge of a shot that was aimed while recharged. Any other has none.
    static constexpr float kAimedCharge = 0.8F;

    /// The rates say how many times over the kick and the push would fit into the recoil.
    struct Recoil {
        Ref<SceneObject> pushed;
        float kickAngle = 10.0F;  ///< Degrees.
        float kickRate = 2.0F;
        float pushRate = 2.0F;
    };

    ChargeWeapon(WeaponType type, Parts parts, const Cycle& cycle, Recoil recoil);

    void OnActiveFrame() override;
    /// A bot's shot is heard only on screen.
    bool IsHeard() const;
    /// What shows this weapon's aim; null for a bot.
    const AimDisplay* Display() const;

private:
    virtual void Fire() = 0;
    /// How far a tap looks for a target.
    virtual float TapRange() const = 0;
    /// Prepares the shot of a tap that found no target.
    virtual void AimForward() = 0;
    /// One frame of the turn to a tapped target; `progress` reaches 1 at the shot.
    virtual void AimAtTapTarget(Vec3 target, float progress) = 0;
    /// The share of `autoShootDuration` that the turn to this target takes.
    virtual float TurnShare(Vec3 /*target*/) const { return 1.0F; }

    std::unique_ptr<IWeaponInputHandler> MakeInputHandler() override;
    std::unique_ptr<WeaponAI> MakeAI(Bot& bot) override;

    void HideAim() const;
    void ShootAuto();
    void FinishAutoShoot();
    void AnimateRecoil();

    Cycle _cycle;
    Recoil _recoil;
    Vec3 _defaultPosition;  ///< Of the pushed object.
    float _recoilProgress = 0.0F;
    Vec3 _autoShootPosition;  ///< Where the tapped target stood at the tap.
    float _autoShootDuration = 0.0F;
    float _autoShootProgress = 0.0F;
};

}  // namespace overcoat
