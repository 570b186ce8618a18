/*
 * Holds the paint level between 0 and `kFull`, shows it on the material and switches the turret at
 * the limits.
 */
#include "match/turrets/turret_fill.h"

#include "match/turrets/turret.h"
#include "platform/render/components/renderer.h"
#include "platform/render/material/material.h"

namespace overcoat {
namespace {

constexpr float kEnoughToActivate = 10.0F;

}  // namespace

void TurretFill::Init(Turret& turret) {
    _turret = turret;
}

void TurretFill::AddPaint(float amount) {
    SetAmount(std::min(_fillAmount + amount, kFull));
    // On at 10 but off only at 0, so a turret that fires just after switching on stays on.
    if (!_turret->IsActive() && _fillAmount >= kEnoughToActivate) {
        _turret->ActivateTurret();
    }
}

void TurretFill::RemovePaint(float amount) {
    SetAmount(std::max(_fillAmount - amount, 0.0F));
    // Also applies to a turret not yet switched on, whose half-done capture is thereby wiped.
    if (_fillAmount == 0.0F) {
        _turret->DeactivateTurret();
    }
}

void TurretFill::SetAmount(float amount) {
    _fillAmount = amount;
    Object().Get<Renderer>().OwnMaterial().SetFloat("_Fill", amount / kFull);
}

}  // namespace overcoat
