/*
 * Checks loudness, band power and peak on computed sine waves, then listens to a real source being
 * started and stopped. The second part opens the device as a loopback and renders one frame's
 * worth of samples after each frame, so the test holds the whole sound and can look for jumps
 * between neighbouring samples.
 */
#include <algorithm>
#include <cmath>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_meter.h"
#include "platform/scene/scene.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

std::vector<float> Sine(float frequency, float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kSampleRate));
    for (std::size_t index = 0; index < samples.size(); ++index) {
        samples[index] = std::sin(2.0F * kPi * frequency * static_cast<float>(index) / kSampleRate);
    }
    return samples;
}

TEST(SoundMeterTest, MeasuresLoudnessAsTheEarDoesAndPowerByBand) {
    const std::vector<float> tone = Sine(1000.0F, 1.0F);
    // A full sine has a mean square of one half, which is about -3 decibels.
    EXPECT_NEAR(ClipLoudness(tone, false), -3.0F, 0.1F);
    // A tenth of the window is ten decibels under the whole of it.
    const std::vector<float> blip(tone.begin(), tone.begin() + tone.size() / 25);
    // The blip lasts 1/25 of a second, a tenth of a 0.4 second window, so -3 - 10 = -13.
    EXPECT_NEAR(ClipLoudness(blip, false), -13.0F, 0.3F);
    // Deep tones count for less, and a loop is as loud as a long tone.
    EXPECT_LT(ClipLoudness(Sine(30.0F, 1.0F), false), -6.0F);
    // A tenth of a second holds 100 whole cycles, so the loop joins smoothly. Measured as a single
    // short sound it would come out quieter.
    EXPECT_NEAR(ClipLoudness(std::span(tone).first(kSampleRate / 10), true), -3.0F, 0.1F);

    EXPECT_LT(PowerShareAbove(tone, 8000.0F), 0.001F);
    EXPECT_GT(PowerShareAbove(Sine(10000.0F, 0.3F), 8000.0F), 0.999F);
    // Peak is taken from the largest sample: 20 * log10(0.5) = -6.02.
    EXPECT_NEAR(PeakDecibels(std::vector{0.5F, -0.25F}), -6.02F, 0.01F);
}

class StopTest : public RuntimeFixture {
protected:
    /// One frame, and the left ear's sound in it.
    std::vector<float> Listen() {
        RunFrames(1);
        const std::vector<float> both = AudioDevice::Render(kSampleRate / 60);
        std::vector<float> left;
        // Left and right samples alternate, so a step of two picks out one ear.
        for (std::size_t index = 0; index < both.size(); index += 2) {
            left.push_back(both[index]);
        }
        return left;
    }
};

TEST_F(StopTest, AStoppedOrReplacedLoopFadesOutWithoutAClick) {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    // A loud, low square wave, which a cut would break off at full height.
    SoundRecipe recipe{.length = 0.2F, .loop = true, .peak = 1.0F};
    // The recipe has no fade of its own, so a soft start or end must come from playback. At 50
    // cycles a second, 0.2 seconds hold ten whole cycles and the loop has no seam.
    recipe.layers.push_back({.wave = SoundWave::Square,
                             .length = 0.2F,
                             .pitch = {50.0F},
                             .attack = 0.0F,
                             .decay = 0.0F,
                             .release = 0.0F});
    auto& source = Scene::Create("Loop").Add<AudioSource>();
    source.SetClip(std::make_shared<AudioClip>(recipe, 0));
    source.SetLoop(true);
    std::vector<float> heard;
    for (int frame = 0; frame < 40; ++frame) {
        // Play falls on frames 3, 13, 23 and 33 and Stop four frames later, so three frames, from
        // 37 to 39, are left for the last fade.
        if (frame % 10 == 3) {
            source.Play();
        } else if (frame % 10 == 7) {
            source.Stop();
        }
        std::ranges::copy(Listen(), std::back_inserter(heard));
    }
    float largestStep = 0.0F;
    for (std::size_t index = 1; index < heard.size(); ++index) {
        largestStep = std::max(largestStep, std::abs(heard[index] - heard[index - 1]));
    }
    const float loudest = std::ranges::max(heard);
    EXPECT_GT(loudest, 0.2F);
    // The wave's own flips are measured as well as the starts and stops. Under this bound a swing
    // from peak to opposite peak has to spread over more than 20 samples.
    EXPECT_LT(largestStep, 0.1F * loudest);
    // The sound must have died away altogether by the end, not merely have become smooth.
    EXPECT_LT(std::abs(heard.back()), 1e-4F);
}

}  // namespace
}  // namespace overcoat
