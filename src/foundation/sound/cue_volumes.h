#pragma once

// How loudly the cues play their clips, as a share of full volume: before `SoundController`'s
// `volume`, which scales only the cues that have no position, and before the fall with distance.
// The clips' own loudness is set by their recipes; docs/sound.md says how to measure the two
// together.

namespace overcoat::cue_volume {

inline constexpr float kMenu = 0.4F;  ///< Tabs, slots, purchases, buttons and loot boxes.
inline constexpr float kReward = 0.2F;
inline constexpr float kCupHide = 0.15F;
inline constexpr float kOpponentConnect = 0.6F;
inline constexpr float kFull = 1.0F;
inline constexpr float kHit = 0.5F;
/// The player's single shots, recharges and explosions, whose pitch is scattered.
inline constexpr float kGun = 0.4F;
inline constexpr float kPlayerRifleLoop = 0.5F;
inline constexpr float kBotPistolLoop = 0.3F;
inline constexpr float kBotRifleLoop = 0.4F;

}  // namespace overcoat::cue_volume
