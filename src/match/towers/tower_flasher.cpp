#include "match/towers/tower_flasher.h"

#include "match/towers/tower_paint.h"
#include "match/towers/tower_render.h"

namespace overcoat {
namespace {

/// How far the flag moves for each unit of the tower's growth in width.
constexpr float kFlashFlagXFactor = 3.88F;

}  // namespace

void TowerFlasher::SetDefaultPosition() {
    _defaultFlagPosition = _links.flagTransform->LocalPosition();
}

void TowerFlasher::ShowSwelling(float amount) {
    StructureFlasher::ShowSwelling(amount);
    const Vec3 outwards = _defaultFlagPosition.x > 0.0F ? Vec3::Right() : -Vec3::Right();
    const float shift = kFlashFlagXFactor * (GetSettings().flashScale.x - 1.0F) * amount;
    _links.flagTransform->SetLocalPosition(_defaultFlagPosition + outwards * shift);
}

void TowerFlasher::ShowFlash(float amount) {
    _links.towerRender->SetFlashAmount(amount);
    _links.towerPaint->SetFlashAmount(amount);
}

}  // namespace overcoat
