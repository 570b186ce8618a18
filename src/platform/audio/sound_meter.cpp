/*
 * Measures finished clips: loudness as the ear weighs it, the share of power in high frequencies,
 * and the peak. For loudness, `WeightedEnergy` filters the clip into a running sum, `ClipLoudness`
 * subtracts entries of it to get the power of each window, and `LoudnessOfPower` turns the highest
 * into decibels. The share of high frequencies comes from a Fourier transform of the unweighted
 * clip instead.
 */
#include "platform/audio/sound_meter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>
#include <numbers>

#include "platform/audio/sound_recipe.h"

namespace overcoat {
namespace {

// The weighting's two stages, as analogue filters: their corner frequencies in hertz, quality and
// the shelf's gain in decibels.
constexpr double kShelfFrequency = 1681.974450955533;
constexpr double kShelfGain = 3.999843853973347;
constexpr double kShelfQuality = 0.7071752369554196;
/// The shelf's gain at its corner, as a power of its full gain.
constexpr double kShelfCornerPower = 0.4996667741545416;
constexpr double kHighPassFrequency = 38.13547087602444;
constexpr double kHighPassQuality = 0.5003270373238773;
/// Sets a full-scale sine of 1 kHz, which the shelf lifts slightly, to -3 dB.
constexpr float kLoudnessOffset = -0.691F;
/// Below this, a level reads as the quietest one.
constexpr float kSilence = 1e-12F;

// Bends an analogue corner frequency so that it lands on the right place after the bilinear
// transform. The frequency must stay below half the sample rate, where the tangent runs to
// infinity.
double Prewarp(double frequency) {
    return std::tan(std::numbers::pi * frequency / kSampleRate);
}

std::size_t WindowSamples() {
    return static_cast<std::size_t>(kLoudnessWindow * kSampleRate);
}

/// What the weighted clip's power adds up to before each sample, with a loop measured one turn
/// past its start, so that the filter has settled and every window can go round.
std::vector<double> WeightedEnergy(std::span<const float> samples, bool loops) {
    // The caller must rule out an empty clip, which would divide by 0 here. A loop of 10000
    // samples with a window of 17640 takes 2 + 2 = 4 turns. The first is dropped below, and the
    // 30000 samples left hold a full window from every starting point in the loop.
    const std::size_t window = WindowSamples();
    const std::size_t turns = loops ? 2 + (window + samples.size() - 1) / samples.size() : 1;
    const std::size_t length = loops ? samples.size() * turns : samples.size() + window;
    LoudnessFilter filter;
    // Entry 0 is the sum before the first sample, hence one entry more than samples. Doubles keep
    // the small differences between large sums exact enough.
    std::vector<double> energy(length + 1, 0.0);
    for (std::size_t index = 0; index < length; ++index) {
        const std::size_t source = index % samples.size();
        const float input = loops || index < samples.size() ? samples[source] : 0.0F;
        const double weighted = filter.Run(input);
        energy[index + 1] = energy[index] + weighted * weighted;
    }
    if (loops) {
        // The sums now start above 0, which does no harm since only differences are used.
        energy.erase(energy.begin(), energy.begin() + static_cast<std::ptrdiff_t>(samples.size()));
    }
    return energy;
}

/// In place, halving again and again: `values` holds a power of two.
void FastFourier(std::vector<std::complex<double>>& values) {
    const std::size_t count = values.size();
    // Puts the values in bit-reversed order by counting `reversed` up from its top bit. With 8
    // values, index 1 swaps with 4 and 3 with 6. The test `index < reversed` keeps a pair from
    // being swapped back.
    for (std::size_t index = 1, reversed = 0; index < count; ++index) {
        std::size_t bit = count >> 1U;
        for (; (reversed & bit) != 0; bit >>= 1U) {
            reversed ^= bit;
        }
        reversed ^= bit;
        if (index < reversed) {
            std::swap(values[index], values[reversed]);
        }
    }
    // Joins neighbouring transforms of half the span into one, so each pass needs the results of
    // the one before. For 8 values the spans are 2, 4 and 8.
    for (std::size_t span = 2; span <= count; span <<= 1U) {
        const std::complex<double> turn =
            std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(span));
        for (std::size_t start = 0; start < count; start += span) {
            std::complex<double> twiddle = 1.0;
            for (std::size_t offset = 0; offset < span / 2; ++offset) {
                const std::complex<double> even = values[start + offset];
                const std::complex<double> odd = values[start + offset + span / 2] * twiddle;
                values[start + offset] = even + odd;
                values[start + offset + span / 2] = even - odd;
                twiddle *= turn;
            }
        }
    }
}

}  // namespace

float LoudnessFilter::Biquad::Run(float input) {
    const float output = b0 * input + z1;
    // `z1` takes the old `z2`, so it must be updated first.
    z1 = b1 * input - a1 * output + z2;
    z2 = b2 * input - a2 * output;
    return output;
}

LoudnessFilter::LoudnessFilter() {
    const double shelf = Prewarp(kShelfFrequency);
    const double lift = std::pow(10.0, kShelfGain / 20.0);
    const double band = std::pow(lift, kShelfCornerPower);
    const double shelfScale = 1.0 + shelf / kShelfQuality + shelf * shelf;
    // Everything is divided by `shelfScale`, which makes the leading feedback coefficient 1, as
    // `Biquad::Run` assumes. The gain comes to 1 at 0 Hz and to `lift`, about 1.58, at half the
    // sample rate.
    _shelf = {
        .b0 =
            static_cast<float>((lift + band * shelf / kShelfQuality + shelf * shelf) / shelfScale),
        .b1 = static_cast<float>(2.0 * (shelf * shelf - lift) / shelfScale),
        .b2 =
            static_cast<float>((lift - band * shelf / kShelfQuality + shelf * shelf) / shelfScale),
        .a1 = static_cast<float>(2.0 * (shelf * shelf - 1.0) / shelfScale),
        .a2 = static_cast<float>((1.0 - shelf / kShelfQuality + shelf * shelf) / shelfScale)};
    const double pass = Prewarp(kHighPassFrequency);
    const double passScale = 1.0 + pass / kHighPassQuality + pass * pass;
    // The three input coefficients add up to 0, so a constant offset in the clip dies out.
    _highPass = {
        .b0 = static_cast<float>(1.0 / passScale),
        .b1 = static_cast<float>(-2.0 / passScale),
        .b2 = static_cast<float>(1.0 / passScale),
        .a1 = static_cast<float>(2.0 * (pass * pass - 1.0) / passScale),
        .a2 = static_cast<float>((1.0 - pass / kHighPassQuality + pass * pass) / passScale)};
}

// Both stages remember earlier samples, so feed one clip in order and use a new filter for the
// next.
float LoudnessFilter::Run(float sample) {
    return _highPass.Run(_shelf.Run(sample));
}

float LoudnessOfPower(float meanSquare) {
    // The floor keeps the logarithm finite: silence reads -0.691 - 120 = -120.691.
    return kLoudnessOffset + 10.0F * std::log10(std::max(meanSquare, kSilence));
}

float ClipLoudness(std::span<const float> samples, bool loops) {
    if (samples.empty()) {
        return LoudnessOfPower(0.0F);
    }
    const std::vector<double> energy = WeightedEnergy(samples, loops);
    const std::size_t window = WindowSamples();
    double loudest = 0.0;
    for (std::size_t end = window; end < energy.size(); ++end) {
        loudest = std::max(loudest, energy[end] - energy[end - window]);
    }
    // The divisor is the whole window even for a short clip, so a steady tone of 0.1 s has a
    // quarter of the power and reads about 6 dB below one that fills the window.
    return LoudnessOfPower(static_cast<float>(loudest / static_cast<double>(window)));
}

float PowerShareAbove(std::span<const float> samples, float cutoff) {
    // The transform needs a power of two, so 1000 samples are padded with zeros to 1024. The
    // minimum of 2 leaves a bin to read even for an empty clip.
    std::vector<std::complex<double>> spectrum(
        std::bit_ceil(std::max<std::size_t>(samples.size(), 2)));
    std::ranges::copy(samples, spectrum.begin());
    FastFourier(spectrum);
    // Rounds up to the first bin at or above the cutoff: 5000 Hz in 1024 values is 116.1, so bin
    // 117.
    const std::size_t firstHigh = static_cast<std::size_t>(std::ceil(
        static_cast<double>(cutoff) * static_cast<double>(spectrum.size()) / kSampleRate));
    double total = 0.0;
    double high = 0.0;
    // Bin 0 is the constant offset, which is not sound, and the bins past the middle mirror those
    // below it.
    for (std::size_t bin = 1; bin <= spectrum.size() / 2; ++bin) {
        const double power = std::norm(spectrum[bin]);
        total += power;
        high += bin >= firstHigh ? power : 0.0;
    }
    return total > 0.0 ? static_cast<float>(high / total) : 0.0F;
}

float PeakDecibels(std::span<const float> samples) {
    float peak = 0.0F;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    // An amplitude of 0.5 reads about -6, and an empty or silent clip -240.
    return Decibels(peak);
}

float Decibels(float amplitude) {
    return 20.0F * std::log10(std::max(amplitude, kSilence));
}

}  // namespace overcoat
