#include <numeric>

#include "platform/audio/audio_device.h"
#include "support/match_fixture.h"
#include "weapons/cards/weapon_manager.h"

namespace overcoat {
namespace {

class ListeningTest : public MatchFixture {
protected:
    struct Loudness {
        float peak = 0.0F;
        float mean = 0.0F;  ///< Root mean square.
    };

    void SetUp() override {
        LaunchToMenu();
        ASSERT_TRUE(AudioDevice::OpenLoopback());
    }

    /// Plays one second, and mixes its sound frame by frame.
    Loudness Listen() {
        constexpr int kFrames = 60;
        std::vector<float> samples;
        for (int frame = 0; frame < kFrames; ++frame) {
            PlayUntil([] { return false; }, kFrameSeconds);
            std::ranges::copy(AudioDevice::Render(kSampleRate / kFrames),
                              std::back_inserter(samples));
        }
        const float energy =
            std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0F);
        return {std::max(std::ranges::max(samples), -std::ranges::min(samples)),
                std::sqrt(energy / static_cast<float>(samples.size()))};
    }
};

TEST_F(ListeningTest, ABusyMatchNeitherClipsNorFallsSilentAndLeavesNoSoundBehind) {
    constexpr float kAudible = 0.003F;  // -50 dB
    WeaponManager::Debug().useRandomBotWeapon = true;
    Play("autoplay on\nmatch 6 MachineGun");
    int quietSeconds = 0;
    while (State().screen != playtest::GameScreen::Result) {
        const Loudness heard = Listen();
        const bool isPlaying = State().screen == playtest::GameScreen::Match;
        quietSeconds = isPlaying && heard.mean < kAudible ? quietSeconds + 1 : 0;
        EXPECT_LT(heard.peak, 0.99F) << "with " << State().clock << " s left";
        EXPECT_LE(quietSeconds, 3) << "with " << State().clock << " s left";
    }
    Play("home 60");
    // What began while nobody listened has yet to be mixed.
    AudioDevice::Render(kSampleRate * 10);
    EXPECT_LT(Listen().peak, kAudible);
}

}  // namespace
}  // namespace overcoat
