#pragma once

#include <vector>

#include "platform/content/content_fields.h"

namespace overcoat {

inline constexpr int kSampleRate = 44100;

enum class SoundWave { Sine, Triangle, Square, Saw, Noise };
enum class SoundFilter { Low, Band, High };

void ReadContent(const ContentNode& node, SoundWave& wave);
void ReadContent(const ContentNode& node, SoundFilter& filter);

/// One voice of a sound: a wave, shaped by an envelope and a filter, and struck once or several
/// times. Times are seconds and frequencies hertz.
struct SoundLayer {
    SoundWave wave = SoundWave::Sine;
    float start = 0.0F;
    float length = 0.1F;
    float gain = 1.0F;
    std::vector<float> pitch = {440.0F};  ///< Glides through these over the length.

    float attack = 0.002F;
    float decay =
        4.0F;  ///< The level falls to e^-decay over the length; 0 holds it, below 0 it swells.
    float release = 0.01F;

    SoundFilter filter = SoundFilter::Low;
    std::vector<float> cutoff;  ///< Glides like `pitch`; empty for no filter.
    float resonance = 0.7F;

    float fmRatio = 1.0F;  ///< The modulator's frequency as a multiple of the pitch.
    float fmDepth =
        0.0F;  ///< Radians; it dies away with the level, as a struck bell's overtones do.
    float vibratoRate = 0.0F;
    float vibratoDepth = 0.0F;  ///< Semitones.

    int strikes = 1;
    float every = 0.1F;
    std::vector<float>
        notes;  ///< Semitones added at each strike; when given, there is one strike for each.
    float fade = 1.0F;          ///< Each strike's gain as a share of the one before.
    float timeScatter = 0.0F;   ///< Each strike comes up to this much late.
    float pitchScatter = 0.0F;  ///< Semitones, either way.

    OPTIONAL_CONTENT_FIELDS(wave, start, length, gain, pitch, attack, decay, release, filter,
                            cutoff, resonance, fmRatio, fmDepth, vibratoRate, vibratoDepth, strikes,
                            every, notes, fade, timeScatter, pitchScatter)
    void Check(const ContentNode& node) const;
};

/// Everything needed to synthesise a clip; docs/sound.md describes the files.
struct SoundRecipe {
    float length = 0.5F;  ///< Seconds.
    bool loop =
        false;  ///< What rings past the end comes in again at the start, so the seam cannot click.
    float peak = 0.8F;   ///< The level of the loudest sample.
    float drive = 0.0F;  ///< Soft overdrive; 2 to 4 thickens a bang.
    float echoDelay = 0.0F;
    float echoGain = 0.0F;
    int variants = 1;  ///< How many takes to make, each with its own noise and scatter.
    std::vector<SoundLayer> layers;

    OPTIONAL_CONTENT_FIELDS(length, loop, peak, drive, echoDelay, echoGain, variants, layers)
    void Check(const ContentNode& node) const;
};

/// Mono samples in -1..1 at `kSampleRate`. One recipe and `variant` always give the same samples.
std::vector<float> Synthesise(const SoundRecipe& recipe, int variant);

}  // namespace overcoat
