/*
 * Ties each game event to a fixed haptic preset. Every event goes through `Vibrate`, the one place
 * where the player's setting is checked, so a new event should use it too.
 */
#pragma once

#include "foundation/objects/singleton.h"
#include "platform/device/haptics.h"

namespace overcoat {

/// Turns game events into vibration, while the player's settings allow it.
class VibrationController : public MonoSingleton<VibrationController> {
public:
    void VibrateVictory() { Vibrate(HapticPreset::Success); }
    void VibrateDefeat() { Vibrate(HapticPreset::Failure); }
    void VibrateExplosion() { Vibrate(HapticPreset::HeavyImpact); }
    void VibrateKillPlayer() { Vibrate(HapticPreset::LightImpact); }
    // This event and the next four share one preset, so the player cannot tell them apart by feel.
    void VibrateKillEnemy() { Vibrate(HapticPreset::Selection); }
    void VibrateDive() { Vibrate(HapticPreset::Selection); }
    void VibrateShort() { Vibrate(HapticPreset::Selection); }
    void VibrateHitEnemy() { Vibrate(HapticPreset::Selection); }
    void VibrateAimEnemy() { Vibrate(HapticPreset::Selection); }
    void VibrateTurret() { Vibrate(HapticPreset::RigidImpact); }

private:
    void OnCreate() override;
    void OnAppPause(bool paused) override;
    static void Vibrate(HapticPreset preset);
};

}  // namespace overcoat
