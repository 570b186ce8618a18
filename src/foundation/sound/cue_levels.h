#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/sound/sound_controller.h"

namespace overcoat {

/// What a cue of a match is to the player.
enum class CueRole {
    Tells,  ///< News: a hit given or taken, a kill, a burst, a capture.
    Gun,    ///< A shooting loop, which runs under everything else.
    Other,
};

/// One cue of a match as it is heard near the player, where distance takes nothing away.
struct CueLevel {
    std::string_view cue;
    std::string_view clip;  ///< The field of `SoundClips`.
    CueRole role = CueRole::Other;
    float volume = 1.0F;    ///< The cue's own, times the controller's for a cue without a place.
    float loudest = 0.0F;   ///< Loudness of the loudest take, as played; see `ClipLoudness`.
    float quietest = 0.0F;  ///< And of the quietest.
};

/// Measures the match's cues with the clips and volumes of `settings`, loudest first.
std::vector<CueLevel> MeasureMatchCues(const SoundController::Settings& settings);

/// The loudest of `cues` other than `except`, of `role` when one is given, or null.
const CueLevel* LoudestCue(const std::vector<CueLevel>& cues, std::optional<CueRole> role,
                           std::string_view except = {});
const CueLevel& FindCue(const std::vector<CueLevel>& cues, std::string_view cue);

}  // namespace overcoat
