/*
 * Runs the hit effect on a single progress value. Flash decides whether an effect may start,
 * OnFrame takes the progress to 1, and DisableFlash returns size and whiteness to rest.
 */
#include "match/structures/structure_flasher.h"

#include "foundation/math/tween.h"
#include "match/cameras/camera_viewport.h"
#include "platform/core/time.h"

namespace overcoat {

StructureFlasher::StructureFlasher(const Settings& settings, Ref<SceneObject> baseTransform)
    : _settings(settings), _baseTransform(std::move(baseTransform)), _lastSlashTime(Time::Now()) {}

void StructureFlasher::Flash(Vec3 position, bool onlyScale) {
    if (_isFlashing || Time::Now() - _lastSlashTime < _settings.maxFrequency) {
        return;
    }
    if (CameraViewport::Main()->IsPointInViewport(position)) {
        _onlyScale = onlyScale;
        StartFlash();
    }
    // Counts from the request, even if the position was out of view and nothing started.
    _lastSlashTime = Time::Now();
}

void StructureFlasher::StartFlash() {
    _flashAmount = 0.0F;
    _isFlashing = true;
}

void StructureFlasher::DisableFlash() {
    _isFlashing = false;
    ShowSwelling(0.0F);
    ShowFlash(0.0F);
}

void StructureFlasher::ShowSwelling(float amount) {
    const Vec3 growth = (_settings.flashScale - Vec3::One()) * amount;
    _baseTransform->SetLocalScale(Vec3::One() + growth);
    // The lift follows the growth in height: 0.2 at a factor of 4.3 raises the part by 0.86.
    _baseTransform->SetLocalPosition(Vec3::Up() * _settings.flashYFactor * growth.y);
}

void StructureFlasher::OnFrame() {
    if (!_isFlashing) {
        return;
    }
    _flashAmount = std::min(_flashAmount + Time::Delta() / _settings.flashDuration, 1.0F);
    ShowSwelling(FTween::JumpSine(_flashAmount));
    if (!_onlyScale) {
        // With a phase of 0.5 and a duration of 0.25 seconds, the white lasts about 0.125 seconds.
        ShowFlash(_flashAmount <= _settings.flashPhase ? 1.0F : 0.0F);
    }
    if (_flashAmount == 1.0F) {
        DisableFlash();
    }
}

// Without this, a structure disabled in the middle of a flash would stay swollen or white.
void StructureFlasher::OnDisable() {
    if (_isFlashing) {
        DisableFlash();
    }
}

}  // namespace overcoat
