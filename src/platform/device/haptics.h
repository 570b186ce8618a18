#pragma once

#include "platform/core/event.h"

namespace overcoat {

enum class HapticPreset { Selection, LightImpact, RigidImpact, HeavyImpact, Success, Failure };

/// Plays vibration patterns on the first device that can rumble, if there is one.
class Haptics {
public:
    static void Initialize();
    /// Nothing plays while the app is in the background.
    static void SetFocused(bool focused);
    static void Play(HapticPreset preset);
    /// Raised for each pattern played, with or without a device.
    static Event<HapticPreset>& Played();
};

}  // namespace overcoat
