/*
 * Pours a stream of pooled drops while the gun is held on. OnActiveFrame counts down to the next
 * drop and throws it from the barrel into _unitsList, and OnAfterFrame then has the move system
 * update the stream. Hits come back through PaintUnitCollided, and ReturnPaintUnit takes a drop
 * off the list and gives it to the pool. OnInit must run before SetOwner, which colours the mesh
 * made there.
 */
#include "weapons/pistol/pistol.h"

#include <utility>

#include "characters/model/character.h"
#include "foundation/sound/sound_controller.h"
#include "paint/colors/color_container.h"
#include "paint/splashes/splash_cotroller.h"
#include "paint/stream/mesh_pour_paint.h"
#include "paint/stream/paint_move_system.h"
#include "paint/stream/paint_unit.h"
#include "weapons/ai/hold_fire_ai.h"

namespace overcoat {

namespace {

/// Unlike the other hold weapons, the pistol takes up a drag that began before it was activated.
class PistolInputHandler final : public HoldInputHandler {
public:
    using HoldInputHandler::HoldInputHandler;

    // A drag can report many times, so the check keeps a running pour from being restarted, with
    // its sound, rattle and first-shot flag.
    void OnDrag(Vec2 /*offset*/) override {
        if (!_weapon->IsShooting()) {
            _weapon->StartShoot();
        }
    }
};

}  // namespace

Pistol::Pistol(Parts parts, const Settings& settings, Links links)
    : HoldWeapon(WeaponType::Pistol, std::move(parts)),
      _settings(settings),
      _links(std::move(links)) {}

void Pistol::OnInit() {
    _paintPour = MeshPaintController::Instance()->GeneratePaint(Barrel());
    _links.paintPool.GeneratePaint(*this, _paintPour->Object());
    _links.moveSystem->Init(_unitsList, *_paintPour, Barrel());
}

void Pistol::SetOwner(Character& owner) {
    Weapon::SetOwner(owner);
    _splashPool = SplashCotroller::Instance()->GetFloorSplashPool(GetTeam());
    _paintPour->SetColors(ColorContainer::Instance()->GetPourColor(GetTeam()));
}

void Pistol::DeactivateWeapon() {
    HoldWeapon::DeactivateWeapon();
    _unitsList.ReturnAll();
    // OnAfterFrame skips a weapon that is not activated, so the mesh has to be cleared here.
    _paintPour->ClearMesh();
}

void Pistol::StartShoot() {
    HoldWeapon::StartShoot();
    _isFirstShoot = true;
    _links.moveSystem->ResetAming();
    _rattle.Restart();
    if (IsPlayerOwned()) {
        _pistolSound.OnStartShoot();
    } else {
        SoundController::Sounds()->PlayBotPistolShootingSound(OwningBot(), Owner().Object());
    }
}

void Pistol::StopShoot() {
    HoldWeapon::StopShoot();
    _links.model->SetLocalPosition({});
    StopLoopSound();
}

bool Pistol::IsFirstShoot() {
    // Reading the flag clears it, so one StartShoot gives a single true answer.
    return std::exchange(_isFirstShoot, false);
}

Team Pistol::GetTeam() const {
    return Owner().GetTeam();
}

void Pistol::PaintUnitCollided(PaintUnit& unit, Vec3 collidePoint, ITargetable* collideTarget,
                               bool removeOld) {
    _pistolSound.OnHitSomething();
    // Drops that land after the pour has stopped make no splash and leave the last hit alone.
    if (!_isShooting) {
        return;
    }
    if (removeOld) {
        _unitsList.RemoveUnitAndHighest(unit);
    }
    _splashPool->RequestSplash(collidePoint);
    SetLastHit(collideTarget);
}

void Pistol::ReturnPaintUnit(PaintUnit& unit) {
    _unitsList.RemoveUnit(unit);
    _links.paintPool.ReturnPaint(unit);
}

void Pistol::OnActiveFrame() {
    UpdateAI();
    if (_isShooting) {
        const float kick = _rattle.Kick(_settings.speed) * _settings.amplitude;
        _links.model->SetLocalPosition({0.0F, 0.0F, -kick});
        TryToShoot();
    }
}

void Pistol::OnAfterFrame() {
    if (!IsActivated()) {
        return;
    }
    if (_unitsList.Count() > 0) {
        _links.moveSystem->UpdatePositions();
    } else {
        // A hit can take the whole stream at once, and its last tube must not hang in the air.
        _paintPour->ClearMesh();
    }
    if (_isShooting && IsPlayerOwned()) {
        _pistolSound.OnShoot(Object().Rotation());
    }
}

std::unique_ptr<IWeaponInputHandler> Pistol::MakeInputHandler() {
    return std::make_unique<PistolInputHandler>(*this);
}

std::unique_ptr<WeaponAI> Pistol::MakeAI(Bot& bot) {
    return std::make_unique<PistolAI>(bot, *this);
}

void Pistol::TryToShoot() {
    // The timer stops at 0 and restarts in full, so a frame throws one drop at most. At 0.03 s
    // between drops and 0.02 s frames it goes 0.03, 0.01, 0, and a drop leaves every second frame.
    _shootTimer = std::max(_shootTimer - Time::Delta(), 0.0F);
    if (_shootTimer == 0.0F) {
        _shootTimer = _settings.shootFrequency;
        Shoot();
    }
}

void Pistol::Shoot() {
    // The timer has already restarted, so a full list costs this drop its turn and the next try
    // waits a whole interval.
    if (_unitsList.IsFull()) {
        return;
    }
    if (PaintUnit* unit = _links.paintPool.RequestPaint()) {
        unit->ThrowPaint(Barrel().Position(), Damage());
        _unitsList.AddUnit(*unit);
    }
}

}  // namespace overcoat
