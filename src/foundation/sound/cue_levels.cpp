/*
 * Works out how loud each cue in a fixed table sounds with given settings. Each table entry ties a
 * cue to a clip set and a volume; measuring an entry combines that volume with the loudness of
 * every take in the set and keeps the two extremes. The results are sorted, and the lookup for the
 * loudest cue depends on that order, while the lookup by name does not.
 */
#include "foundation/sound/cue_levels.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "foundation/sound/cue_volumes.h"
#include "platform/audio/sound_meter.h"

namespace overcoat {
namespace {

using Settings = SoundController::Settings;

/// A cue as `sound_cues.cpp` plays it. Its volume is `volume`, or the setting named by `setting`.
struct CueEntry {
    std::string_view cue;
    // Has to name the same field as `clips`, since nothing compares the two.
    std::string_view clip;
    // A pointer to member lets the constant table choose a clip set before there are any settings
    // to read it from.
    ClipSet SoundClips::*clips;
    CueRole role;
    bool placed;  ///< Positional, and so not scaled by the controller's volume.
    float volume = 1.0F;
    // When this is set, `volume` is ignored; the 1.0F in such entries only fills the place before
    // it.
    float Settings::*setting = nullptr;
};

// Cue names are unique, because `FindCue` stops at the first match. Clips may repeat:
// "pistolShoot" serves both the player's pistol and the bot's, at different volumes.
constexpr std::array kMatchCues{
    CueEntry{"hit taken", "hitEnemy", &SoundClips::hitEnemy, CueRole::Tells, false,
             cue_volume::kHit},
    CueEntry{"hit given", "hitEnemy", &SoundClips::hitEnemy, CueRole::Tells, true,
             cue_volume::kHit},
    CueEntry{"tower hit", "towerHit", &SoundClips::towerHit, CueRole::Tells, true},
    CueEntry{"kill", "killEnemy", &SoundClips::killEnemy, CueRole::Tells, true},
    CueEntry{"killed", "playerKill", &SoundClips::playerKill, CueRole::Tells, false},
    CueEntry{"tower burst", "towerExplosion", &SoundClips::towerExplosion, CueRole::Tells, true},
    CueEntry{"turret captured", "turretActivation", &SoundClips::turretActivation, CueRole::Tells,
             true},
    CueEntry{"pistol", "pistolShoot", &SoundClips::pistolShoot, CueRole::Gun, false, 1.0F,
             &Settings::playerShootVolume},
    CueEntry{"machine gun", "miniGunShoot", &SoundClips::miniGunShoot, CueRole::Gun, false, 1.0F,
             &Settings::playerShootVolume},
    CueEntry{"rifle", "automaticRifleShoot", &SoundClips::automaticRifleShoot, CueRole::Gun, false,
             cue_volume::kPlayerRifleLoop},
    CueEntry{"bot's pistol", "pistolShoot", &SoundClips::pistolShoot, CueRole::Gun, true,
             cue_volume::kBotPistolLoop},
    CueEntry{"bot's rifle", "automaticRifleShoot", &SoundClips::automaticRifleShoot, CueRole::Gun,
             true, cue_volume::kBotRifleLoop},
    CueEntry{"sniper", "sniperShoot", &SoundClips::sniperShoot, CueRole::Other, false,
             cue_volume::kGun},
    CueEntry{"bazooka", "bazookaShoot", &SoundClips::bazookaShoot, CueRole::Other, false,
             cue_volume::kGun},
    CueEntry{"rocket flight", "bazookaFly", &SoundClips::bazookaFly, CueRole::Other, true},
    CueEntry{"blast", "projectileExplosion", &SoundClips::projectileExplosion, CueRole::Other,
             false, cue_volume::kGun},
    CueEntry{"recharged", "sniperReady", &SoundClips::sniperReady, CueRole::Other, false,
             cue_volume::kGun},
    CueEntry{"shotgun", "shotGunShoot", &SoundClips::shotGunShoot, CueRole::Other, false,
             cue_volume::kGun},
    CueEntry{"bot's shotgun", "shotGunShoot", &SoundClips::shotGunShoot, CueRole::Other, true},
    CueEntry{"blob launch", "bloblobberShoot", &SoundClips::bloblobberShoot, CueRole::Other, false,
             cue_volume::kGun},
    CueEntry{"blob bounce", "bloblobberHit", &SoundClips::bloblobberHit, CueRole::Other, false,
             cue_volume::kGun},
    CueEntry{"blob burst", "bloblobberExplosion", &SoundClips::bloblobberExplosion, CueRole::Other,
             false, cue_volume::kGun},
    CueEntry{"turret shot", "turretShoot", &SoundClips::turretShoot, CueRole::Other, true},
    CueEntry{"dive", "dive", &SoundClips::dive, CueRole::Other, false, 1.0F,
             &Settings::playerDiveVolume},
    CueEntry{"swim", "swim", &SoundClips::swim, CueRole::Other, false, 1.0F,
             &Settings::playerSwimVolume},
    CueEntry{"emerge", "emerge", &SoundClips::emerge, CueRole::Other, false, 1.0F,
             &Settings::playerEmergeVolume},
};

CueLevel Measure(const CueEntry& entry, const Settings& settings) {
    CueLevel level{.cue = entry.cue, .clip = entry.clip, .role = entry.role};
    level.volume = entry.setting != nullptr ? settings.*entry.setting : entry.volume;
    // With a controller volume of 0.8, "hit taken" goes from 0.5 to 0.4, while the placed "hit
    // given" stays at 0.5.
    level.volume *= entry.placed ? 1.0F : settings.volume;
    // Volumes multiply but decibels add, so one gain computed here serves every take.
    const float gain = Decibels(level.volume);
    // The two limits start crossed, the loudest at the level of zero power and the quietest at its
    // negative, so that a take between them replaces both. A clip set without takes keeps these
    // starting values.
    level.loudest = LoudnessOfPower(0.0F);
    level.quietest = -LoudnessOfPower(0.0F);
    for (const ClipRef& take : (settings.clips.*entry.clips).takes) {
        const float loudness = ClipLoudness(take->Samples(), take->Recipe().loop) + gain;
        level.loudest = std::max(level.loudest, loudness);
        level.quietest = std::min(level.quietest, loudness);
    }
    return level;
}

}  // namespace

std::vector<CueLevel> MeasureMatchCues(const SoundController::Settings& settings) {
    std::vector<CueLevel> levels;
    for (const CueEntry& entry : kMatchCues) {
        levels.push_back(Measure(entry, settings));
    }
    // `LoudestCue` needs this order. Cues of equal loudness may come out in either order.
    std::ranges::sort(levels, std::ranges::greater(), &CueLevel::loudest);
    return levels;
}

// Returns the first match, which is the loudest only if `cues` is still sorted as
// `MeasureMatchCues` left it. The pointer leads into `cues` and lasts no longer than that vector's
// elements.
const CueLevel* LoudestCue(const std::vector<CueLevel>& cues, std::optional<CueRole> role,
                           std::string_view except) {
    const auto found = std::ranges::find_if(cues, [&](const CueLevel& cue) {
        // Without a role, `value_or` yields the cue's own role, which equals itself, so every role
        // passes.
        return role.value_or(cue.role) == cue.role && cue.cue != except;
    });
    return found == cues.end() ? nullptr : &*found;
}

// An unknown name throws, with the name as the message, where `LoudestCue` would return null. The
// reference leads into `cues`, so a temporary vector must not be passed if the result is kept.
const CueLevel& FindCue(const std::vector<CueLevel>& cues, std::string_view cue) {
    const auto found = std::ranges::find(cues, cue, &CueLevel::cue);
    if (found == cues.end()) {
        throw std::out_of_range(std::string(cue));
    }
    return *found;
}

}  // namespace overcoat
