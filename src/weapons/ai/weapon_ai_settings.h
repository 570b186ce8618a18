#pragma once

#include "platform/math/random.h"

namespace overcoat {

/// How bots pace their fire. Times are seconds and distances world units.
namespace WeaponAISettings {

/// A value that is drawn anew each time, with both ends included.
struct Span {
    float min;
    float max;

    float Draw() const { return Random::Range(min, max); }
};

// A hold weapon fires in bursts while its bot runs, and without a break in a fight.
inline constexpr Span kShootingDuration{2.0F, 10.0F};
inline constexpr Span kNonShootingDuration{2.0F, 3.0F};
inline constexpr float kAimWobbleFrequency = 1.0F;  ///< From one aim offset to the next.
inline constexpr float kPistolAimWobble = 4.0F;
inline constexpr float kHoldAimWobble = 5.0F;

// A charge weapon waits, aims for a while and fires, over and over.
inline constexpr float kAfterShootWaitDuration = 1.0F;
inline constexpr float kFightWaitDuration = 0.1F;
inline constexpr Span kChargeIdleTime{1.0F, 3.0F};
inline constexpr Span kChargeFightTime{0.0F, 1.0F};
inline constexpr float kChargeAimWobble = 8.0F;

// A launcher also chooses how far to throw.
inline constexpr float kLauncherAimWobble = 9.0F;
inline constexpr Span kAimSpeed{5.0F, 10.0F};  ///< The share of a change made a second.
inline constexpr Span kBazookaEnemyDistanceOffset{5.0F, 15.0F};
inline constexpr Span kGrenadeGunEnemyDistanceOffset{-7.0F, 7.0F};

}  // namespace WeaponAISettings

}  // namespace overcoat
