#pragma once

#include "paint/stream/paint_pool.h"
#include "paint/stream/pour_shooter.h"
#include "paint/stream/units_list.h"
#include "weapons/hold_weapon.h"
#include "weapons/pistol/pistol_sound.h"
#include "weapons/timing.h"

namespace overcoat {

class FloorSplashPool;
class MeshPourPaint;
class PaintMoveSystem;

/// Everyone's first gun. It pours a stream of drops, each of which carries the gun's damage.
class Pistol final : public HoldWeapon, public IPourShooter {
public:
    struct Settings {
        float shootFrequency = 0.03F;  ///< Seconds between two drops.
        float amplitude = 0.1F;        ///< How far the gun rattles back.
        float speed = 10.0F;           ///< Of the rattle, in radians a second.

        CONTENT_FIELDS(shootFrequency, amplitude, speed)
    };

    struct Links {
        Ref<PaintMoveSystem> moveSystem;
        PaintPool paintPool;
        Ref<SceneObject> model;  ///< What rattles, about its parent's origin.
    };

    Pistol(Parts parts, const Settings& settings, Links links);

    void SetOwner(Character& owner) override;
    /// Also recalls every drop in flight.
    void DeactivateWeapon() override;
    void StartShoot() override;
    void StopShoot() override;

    int DropsInFlight() const { return _unitsList.Count(); }

    bool IsFirstShoot() override;
    Vec3 GetPreviousShootPosition() const override { return _previousShootPosition; }
    void SetPreviousShootPosition(Vec3 position) override { _previousShootPosition = position; }
    Character& GetOwner() const override { return Owner(); }
    Team GetTeam() const override;
    void PaintUnitCollided(PaintUnit& unit, Vec3 collidePoint, ITargetable* collideTarget,
                           bool removeOld) override;
    void ReturnPaintUnit(PaintUnit& unit) override;

private:
    void OnInit() override;
    void OnActiveFrame() override;
    void OnAfterFrame() override;
    std::unique_ptr<IWeaponInputHandler> MakeInputHandler() override;
    std::unique_ptr<WeaponAI> MakeAI(Bot& bot) override;

    void TryToShoot();
    void Shoot();

    Settings _settings;
    Links _links;
    UnitsList _unitsList;
    Ref<MeshPourPaint> _paintPour;
    Ref<FloorSplashPool> _splashPool;
    PistolSound _pistolSound;
    Oscillator _rattle;
    Vec3 _previousShootPosition;
    float _shootTimer = 0.0F;  ///< Seconds until the next drop.
    bool _isFirstShoot = false;
};

}  // namespace overcoat
