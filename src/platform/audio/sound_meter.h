#pragma once

#include <span>
#include <vector>

namespace overcoat {

/// The window over which loudness is measured: about as long as the ear takes to judge it.
inline constexpr float kLoudnessWindow = 0.4F;  // seconds

/// The ear's weighting for loudness: a high-pass below 38 Hz and a shelf of +4 dB above 1.7 kHz,
/// for one channel at `kSampleRate`.
class LoudnessFilter {
public:
    LoudnessFilter();
    float Run(float sample);

private:
    struct Biquad {
        float b0, b1, b2, a1, a2;
        float z1 = 0.0F;
        float z2 = 0.0F;
        float Run(float input);
    };
    Biquad _shelf;
    Biquad _highPass;
};

/// Decibels of a mean square after `LoudnessFilter`: a full-scale sine of 1 kHz reads -3.
float LoudnessOfPower(float meanSquare);

/// The loudness of a mono clip over its loudest `kLoudnessWindow`, in decibels of full scale after
/// `LoudnessFilter`. A shorter clip is measured with silence after it; a loop goes round.
float ClipLoudness(std::span<const float> samples, bool loops);

/// The share of a clip's power that lies above `cutoff` hertz, 0..1.
float PowerShareAbove(std::span<const float> samples, float cutoff);

/// Decibels of full scale of the loudest sample.
float PeakDecibels(std::span<const float> samples);

/// Decibels of a ratio of amplitudes.
float Decibels(float amplitude);

}  // namespace overcoat
