/*
 * Turns a recipe into samples. `Synthesise` has `AddLayer` mix every strike of every layer into
 * one clip, then applies overdrive, echoes, the treatment of the ends and the final level, in that
 * order. One random stream, seeded with the variant, runs through all layers, so adding, dropping
 * or reordering a draw changes the noise and scatter after it. For a loop, whatever passes the end
 * wraps round to the start.
 */
#include <algorithm>
#include <cmath>

#include "platform/audio/sound_recipe.h"
#include "platform/math/random.h"

namespace overcoat {
namespace {

constexpr float kSampleTime = 1.0F / kSampleRate;
/// Pitch and cutoff change slowly, so they are worked out once for this many samples.
constexpr std::size_t kControlStep = 16;
constexpr float kEndFadeSeconds = 0.01F;

std::size_t ToSamples(float seconds) {
    // Rounds down, and needs a time of 0 or more because the result is unsigned.
    return static_cast<std::size_t>(seconds * kSampleRate);
}

float SemitoneRatio(float semitones) {
    return std::exp2(semitones / 12.0F);
}

/// Moves through `points` at an even musical rate as `progress` goes from 0 to 1.
float Glide(const std::vector<float>& points, float progress) {
    // For the points 200, 400 and 800, a progress of 0.25 gives place 0.5, so 200 * 2^0.5, about
    // 283. On the last point `next` is that point itself, and the ratio is 1.
    const float place = progress * static_cast<float>(points.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    const float next = points[std::min(index + 1, points.size() - 1)];
    return points[index] * std::pow(next / points[index], place - static_cast<float>(index));
}

/// An equal-power ramp, so that noise which overlaps itself in a loop keeps its level.
float Ramp(float time, float duration) {
    // A duration of 0 returns 1 before the division. Halfway the ramp is 0.707, whose square is
    // half the power, so a fade in and a fade out crossing there add up to full power.
    return time >= duration ? 1.0F : std::sin(time / duration * kPi / 2.0F);
}

/// A two-pole state-variable filter that stays stable while its cutoff sweeps.
class SweepFilter {
public:
    void Tune(float cutoff, float resonance) {
        // The tangent runs to infinity at half the sample rate, so the cutoff stops at 0.45 of it,
        // 19845 Hz. The two states are left alone, which lets the filter be retuned in the middle
        // of a sound.
        _slope = std::tan(kPi * std::min(cutoff * kSampleTime, 0.45F));
        _damping = 1.0F / resonance;
        _scale = 1.0F / (1.0F + _slope * (_slope + _damping));
    }

    float Run(float input, SoundFilter kind) {
        // `_scale` solves the feedback within the same sample, so `band` and `low` need no value
        // from the sample before except the states.
        const float band = _scale * (_bandState + _slope * (input - _lowState));
        const float low = _lowState + _slope * band;
        _bandState = 2.0F * band - _bandState;
        _lowState = 2.0F * low - _lowState;
        if (kind == SoundFilter::Low) {
            return low;
        }
        // The high output is what the low and the damped band leave of the input.
        return kind == SoundFilter::Band ? band : input - _damping * band - low;
    }

private:
    float _slope = 0.0F;
    float _damping = 1.0F;
    float _scale = 1.0F;
    float _bandState = 0.0F;
    float _lowState = 0.0F;
};

/// `phase` counts cycles.
float Oscillate(SoundWave wave, float phase, RandomStream& noise) {
    // `floor` also brings a negative phase, which modulation can cause, into 0..1: -0.25 becomes
    // 0.75.
    const float turn = phase - std::floor(phase);
    switch (wave) {
        case SoundWave::Sine:
            return std::sin(2.0F * kPi * turn);
        case SoundWave::Triangle:
            return 1.0F - 4.0F * std::abs(turn - 0.5F);
        case SoundWave::Square:
            // Rounded edges keep high notes from aliasing.
            return std::clamp(5.0F * std::sin(2.0F * kPi * turn), -1.0F, 1.0F);
        case SoundWave::Saw:
            return 2.0F * turn - 1.0F;
        case SoundWave::Noise:
            break;
    }
    // Noise takes one draw for each sample and ignores the phase; the other waves draw nothing.
    return noise.Range(-1.0F, 1.0F);
}

/// One strike of a layer, with its pitch and cutoff multiplied by `ratio`.
std::vector<float> Strike(const SoundLayer& layer, float ratio, RandomStream& noise) {
    std::vector<float> samples(ToSamples(layer.length));
    // Multiplied in once per sample, this brings the level down by e^-decay over the strike: a
    // decay of 4 ends near 0.018.
    const float fall = std::exp(-layer.decay / static_cast<float>(samples.size()));
    // A negative decay makes the level rise, so it starts low enough to end at 1: for -2 it starts
    // at e^-2, about 0.135.
    float level = std::min(1.0F, std::exp(layer.decay));
    float phase = 0.0F;
    float phaseStep = 0.0F;
    SweepFilter filter;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const float time = static_cast<float>(index) * kSampleTime;
        // True at index 0 as well, so the step and the filter are set before their first use.
        if (index % kControlStep == 0) {
            const float progress = time / layer.length;
            // The same factor moves pitch and cutoff, so the tone colour follows the note.
            const float bend =
                ratio *
                SemitoneRatio(layer.vibratoDepth * std::sin(2.0F * kPi * layer.vibratoRate * time));
            phaseStep = Glide(layer.pitch, progress) * bend * kSampleTime;
            if (!layer.cutoff.empty()) {
                filter.Tune(Glide(layer.cutoff, progress) * bend, layer.resonance);
            }
        }
        float shift = 0.0F;
        if (layer.fmDepth > 0.0F) {
            // The depth is in radians and the phase in cycles, hence the division by a full turn.
            shift =
                layer.fmDepth * level * std::sin(2.0F * kPi * layer.fmRatio * phase) / (2.0F * kPi);
        }
        const float raw = Oscillate(layer.wave, phase + shift, noise);
        const float shaped = layer.cutoff.empty() ? raw : filter.Run(raw, layer.filter);
        samples[index] =
            shaped * level * Ramp(time, layer.attack) * Ramp(layer.length - time, layer.release);
        phase += phaseStep;
        level *= fall;
    }
    return samples;
}

void Mix(std::vector<float>& clip, const std::vector<float>& samples, std::size_t offset,
         float gain, bool wrap) {
    // In a clip of 100 samples, a strike of 30 at offset 90 puts its last 20 on samples 0 to 19
    // when it wraps, and loses them when it does not.
    for (std::size_t index = 0; index < samples.size() && (wrap || offset + index < clip.size());
         ++index) {
        clip[(offset + index) % clip.size()] += samples[index] * gain;
    }
}

void AddLayer(std::vector<float>& clip, const SoundLayer& layer, bool wrap, RandomStream& noise) {
    const std::size_t strikes =
        layer.notes.empty() ? static_cast<std::size_t>(layer.strikes) : layer.notes.size();
    float gain = layer.gain;
    for (std::size_t strike = 0; strike < strikes; ++strike) {
        // Both scatters are drawn even when they are 0, so the number of draws does not depend on
        // them.
        const float note = (layer.notes.empty() ? 0.0F : layer.notes[strike]) +
                           layer.pitchScatter * noise.Range(-1.0F, 1.0F);
        const float start = layer.start + layer.every * static_cast<float>(strike) +
                            layer.timeScatter * noise.Value();
        Mix(clip, Strike(layer, SemitoneRatio(note), noise), ToSamples(start), gain, wrap);
        gain *= layer.fade;
    }
}

void AddEchoes(std::vector<float>& clip, const SoundRecipe& recipe) {
    constexpr float kFaintest = 0.02F;
    // Echoes are copied from the sound before any echo; reading from `clip` would echo the echoes
    // too.
    const std::vector<float> dry = clip;
    std::size_t offset = 0;
    // A gain of 0.5 gives five echoes, the last at 0.031, since 0.016 is too faint. A gain of 0
    // gives none.
    for (float gain = recipe.echoGain; gain > kFaintest; gain *= recipe.echoGain) {
        offset += ToSamples(recipe.echoDelay);
        Mix(clip, dry, offset, gain, recipe.loop);
    }
}

void Normalise(std::vector<float>& clip, float peak) {
    // `max` compares absolute values but returns the sample itself, which may be negative, hence
    // the outer `abs`. It needs at least one sample.
    const float loudest =
        std::abs(std::ranges::max(clip, {}, [](float sample) { return std::abs(sample); }));
    for (float& sample : clip) {
        sample *= loudest > 0.0F ? peak / loudest : 0.0F;
    }
}

void Overdrive(std::vector<float>& clip, float drive) {
    // Setting the peak first makes the bend depend on `drive` alone and not on the layers' gains.
    // At 3 the loudest sample becomes 0.995 and one half as loud 0.905, which is the thickening.
    Normalise(clip, drive);
    for (float& sample : clip) {
        sample = std::tanh(sample);
    }
}

void FadeEnd(std::vector<float>& clip) {
    const std::size_t count = std::min(clip.size(), ToSamples(kEndFadeSeconds));
    for (std::size_t index = 0; index < count; ++index) {
        // Counts back from the end, so the last sample becomes exactly 0.
        clip[clip.size() - 1 - index] *= static_cast<float>(index) / static_cast<float>(count);
    }
}

/// Turns a loop round so that it begins where it crosses zero most quietly: a loop starts from
/// its first sample, and a start mid-wave clicks.
void StartAtZero(std::vector<float>& loop) {
    std::size_t quietest = 0;
    float quietestStep = 2.0F;
    for (std::size_t index = 0; index < loop.size(); ++index) {
        // The sample before the first is the last one, as the loop plays it.
        const float before = loop[(index + loop.size() - 1) % loop.size()];
        const float step = std::max(std::abs(before), std::abs(loop[index]));
        if ((before < 0.0F) != (loop[index] < 0.0F) && step < quietestStep) {
            // Picks the quieter of the two samples around the crossing. Adding the size before
            // subtracting 1 keeps the unsigned index from going below 0, and the remainder below
            // undoes it. Without a crossing the loop stays as it is.
            quietest = std::abs(before) < std::abs(loop[index]) ? index + loop.size() - 1 : index;
            quietestStep = step;
        }
    }
    std::ranges::rotate(loop, loop.begin() + static_cast<std::ptrdiff_t>(quietest % loop.size()));
}

}  // namespace

std::vector<float> Synthesise(const SoundRecipe& recipe, int variant) {
    // At least one sample, because `Mix` takes a remainder by the size and `Normalise` looks for a
    // maximum.
    std::vector<float> clip(std::max<std::size_t>(ToSamples(recipe.length), 1));
    RandomStream noise(static_cast<std::uint64_t>(variant));
    for (const SoundLayer& layer : recipe.layers) {
        AddLayer(clip, layer, recipe.loop, noise);
    }
    if (recipe.drive > 0.0F) {
        Overdrive(clip, recipe.drive);
    }
    AddEchoes(clip, recipe);
    if (recipe.loop) {
        StartAtZero(clip);
    } else {
        FadeEnd(clip);
    }
    // Comes last because the echoes and the end fade can both change the peak.
    Normalise(clip, recipe.peak);
    return clip;
}

}  // namespace overcoat
