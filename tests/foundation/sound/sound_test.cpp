/*
 * Listens to the game's sounds through a loopback device and measures them, and follows the audio
 * sources to see which are playing, reused or stopped. Listen renders half a second and splits it
 * by ear, Peak and Crossings turn samples into a level and a pitch, and Playing counts the active
 * sources. Tests that render must open the loopback before they build the scene's services. The
 * vibration test belongs here because it follows the same pattern of settings and focus.
 */
#include <numeric>

#include "characters/bot/bot.h"
#include "foundation/sound/cue_levels.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/sound/vibration_controller.h"
#include "match/settings/game_settings.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_meter.h"
#include "platform/content/content.h"
#include "scenes/shared/shared_services.h"
#include "support/game_fixture.h"

namespace overcoat {
namespace {

// The largest distance from zero on either side. The samples must not be empty, since the range
// functions need at least one element.
float Peak(const std::vector<float>& samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

class SoundTest : public GameFixture {
protected:
    static SoundController& Sounds() { return *SoundController::Sounds(); }

    static void Build() {
        Scene::Build([] { BuildSharedServices(Scene::Create("Root")); });
    }

    static int Playing() {
        return static_cast<int>(
            std::ranges::count_if(Scene::FindAll<AudioSource>(), &AudioSource::IsPlaying));
    }

    /// What the left and the right ear hear in the next half second.
    std::array<std::vector<float>, 2> Listen() {
        RunFrames(1);
        // The rendered samples alternate between left and right, so even indices belong to ear 0
        // and odd ones to ear 1.
        const std::vector<float> samples = AudioDevice::Render(kSampleRate / 2);
        std::array<std::vector<float>, 2> ears;
        for (std::size_t index = 0; index < samples.size(); ++index) {
            ears[index % 2].push_back(samples[index]);
        }
        return ears;
    }

    /// Zero crossings in 20 ms early in the sound.
    static float Crossings(const std::vector<float>& samples) {
        const auto first = samples.begin() + kSampleRate / 10;
        const auto crosses = [](float a, float b) { return (a < 0) != (b < 0) ? 1.0F : 0.0F; };
        // Pairs each sample with its successor and adds 1 whenever the sign changes. The count
        // grows with the frequency, so the ratio of two counts is the ratio of their pitches. The
        // input must be longer than 0.12 s.
        return std::inner_product(first, first + kSampleRate / 50, first + 1, 0.0F, std::plus(),
                                  crosses);
    }
};

TEST_F(SoundTest, ACueIsHeardAtItsVolumeAndPitch) {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    Build();
    auto& plain = Scene::Create("Plain").Add<AudioSource>();
    plain.SetClip(AudioClip::Load("menu/cupHide"));
    plain.Play();
    // The clip played without a cue is the reference. Dividing by its peak cancels the clip's own
    // level, so 0.15 is the volume of the cue alone, and a listener volume of 0.5 halves it to
    // 0.075.
    const std::vector<float> full = Listen()[0];

    Sounds().PlayCupHide(1.0F);
    EXPECT_NEAR(Peak(Listen()[0]) / Peak(full), 0.15F, 0.005F);
    Sounds().PlayCupHide(1.5F);
    EXPECT_NEAR(Crossings(Listen()[0]) / Crossings(full), 1.5F, 0.05F);
    AudioListener::SetVolume(0.5F);
    Sounds().PlayCupHide(1.0F);
    EXPECT_NEAR(Peak(Listen()[0]) / Peak(full), 0.075F, 0.005F);
}

TEST_F(SoundTest, WorldSoundsComeFromTheirSideFadeWithDistanceAndNeverClip) {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    Build();
    // Facing -X puts +Z on the right, so the right ear, index 1, must hear the hits louder.
    Scene::Create("Ears").Add<AudioListener>().Object().SetForward({-1, 0, 0});
    Sounds().PlayTowerHitSound({0, 0, 50});
    const auto near = Listen();
    Sounds().PlayTowerHitSound({0, 0, 100});
    EXPECT_GT(Peak(near[1]), 2 * Peak(near[0]));
    const auto world =
        Content::Load("tuning/sound.json").Read<AudioSource::Settings>("worldSource");
    // Inverse distance law, meant for distances from minDistance upwards. With a minDistance of 10
    // and a rolloff of 1 it gives 0.2 at 50 and 0.1 at 100, so the second hit would be half as
    // loud.
    const auto fall = [&world](float distance) {
        return world.minDistance /
               (world.minDistance + world.rolloff * (distance - world.minDistance));
    };
    EXPECT_NEAR(Peak(Listen()[1]) / Peak(near[1]), fall(100) / fall(50), 0.02F);
    // Thirty blasts at the listener's own position add up, and the output must still stay within
    // full scale.
    for (int blast = 0; blast < 30; ++blast) {
        Sounds().PlayTowerExplosionSound({});
    }
    EXPECT_LE(Peak(Listen()[0]), 1.001F);
}

TEST_F(SoundTest, EveryRecipeIsAudibleAndEndsOrLoopsWithoutAClick) {
    for (const std::string& file : Content::List("sounds")) {
        for (const auto& [name, node] : Content::Load(file).Members()) {
            const auto recipe = node.As<SoundRecipe>();
            const std::vector<float> samples = Synthesise(recipe, 0);
            std::vector<float> steps(samples.size());
            std::adjacent_difference(samples.begin(), samples.end(), steps.begin());
            // adjacent_difference copies the first sample into the first step, which is no
            // difference and would distort the peak.
            steps.front() = 0.0F;
            EXPECT_NEAR(Peak(samples), recipe.peak, 1e-4F) << name;
            // A loop jumps from its last sample back to its first, so that jump may be at most
            // half of the largest step inside the sound. A sound that plays once has to start and
            // end close to zero instead.
            EXPECT_LE(std::abs(samples.front() - samples.back()),
                      recipe.loop ? Peak(steps) / 2 : 0.001F)
                << name;
            // A loop starts where it crosses zero.
            EXPECT_LE(std::abs(samples.front()),
                      recipe.loop ? std::abs(samples.front() - samples.back()) : 0.001F)
                << name;
        }
    }
}

TEST_F(SoundTest, CuesThatTellThePlayerSomethingStandAboveTheGunsAndNothingDrownsTheRest) {
    const auto settings =
        Content::Load("tuning/sound.json").Read<SoundController::Settings>("controller");
    const std::vector<CueLevel> cues = MeasureMatchCues(settings);
    const float loudestGun = LoudestCue(cues, CueRole::Gun)->loudest;
    for (const CueLevel& cue : cues) {
        if (cue.role == CueRole::Tells) {
            // Compares the quietest case of the cue with the loudest gun, so the margin of 3 holds
            // in the worst combination.
            EXPECT_GE(cue.quietest, loudestGun - 3.0F) << cue.cue;
        }
    }
    EXPECT_GE(FindCue(cues, "blob burst").quietest, FindCue(cues, "blob launch").loudest - 6.0F);
    const CueLevel& tower = FindCue(cues, "tower burst");
    // The tower's own cue is left out of the search, otherwise it could be compared with itself.
    EXPECT_LE(tower.loudest, LoudestCue(cues, std::nullopt, tower.cue)->loudest + 3.0F);
    for (const ClipRef& take : settings.clips.sniperShoot.takes) {
        EXPECT_LE(PowerShareAbove(take->Samples(), 8000.0F), 0.02F);
    }
}

TEST_F(SoundTest, SourcesAreReusedAndAnEndedSoundCannotStopTheNext) {
    Build();
    Sounds().PlayButtonSound();
    const PosSound rocket = Sounds().PlayBazookaProjectileFlySound({});
    // Taken after one button sound and one flying rocket, this count must not rise when the same
    // number of sources is needed later.
    const std::size_t sources = Scene::FindAll<AudioSource>().size();
    RunFor(2);
    EXPECT_EQ(Playing(), 0);
    // The rocket's sound has ended, so its handle must do nothing now.
    rocket.StopSound();

    const int pooled = static_cast<int>(Scene::FindAll<SoundPosSource>().size());
    for (int hit = 0; hit < pooled; ++hit) {
        Sounds().PlayTowerHitSound({});
    }
    Sounds().PlayButtonSound();
    // By now the hits occupy all pooled sources, including the one that played the rocket. The old
    // handle must not silence its new sound, so all hits and the button remain.
    rocket.StopSound();
    EXPECT_EQ(Playing(), pooled + 1);
    EXPECT_EQ(Scene::FindAll<AudioSource>().size(), sources);
    // With the pool exhausted, a further hit still sounds and does not cut off another.
    Sounds().PlayTowerHitSound({});
    EXPECT_EQ(Playing(), pooled + 2);
}

TEST_F(SoundTest, EachShooterHasOneLoopUntilItIsStopped) {
    LaunchToMenu();
    RunFor(3);
    const Bot& bot = The<Bot>();
    SceneObject& muzzle = Scene::Create("Muzzle");
    // The second round repeats each start, yet only three loops may play: one each for the bot,
    // the player and the swim. The 3 s that follow show that they do not end by themselves.
    for (int start = 0; start < 2; ++start) {
        Sounds().PlayBotPistolShootingSound(bot, muzzle);
        Sounds().PlayPlayerMiniGunSound();
        Sounds().PlaySwimSound();
    }
    RunFor(3);
    EXPECT_EQ(Playing(), 3);
    // The bot's loop hangs under the muzzle, and stopping it has to take that child away again.
    EXPECT_EQ(muzzle.ChildCount(), 1);
    Sounds().StopBotShootingSound(bot);
    Sounds().StopPlayerShootingSound();
    Sounds().StopSwimSound();
    EXPECT_EQ(Playing(), 0);
    EXPECT_EQ(muzzle.ChildCount(), 0);
}

TEST_F(SoundTest, ACueWithoutAClipIsSkipped) {
    // Empty settings hold no clips. Each call, including the stop of the returned handle, must
    // still go through quietly.
    auto& sounds = Scene::Create("Mute").Add<SoundController>(SoundController::Settings{},
                                                              SoundController::Links{});
    sounds.PlayButtonSound();
    sounds.PlayPlayerPistolSound();
    sounds.SetPlayerShootPitch(1.0F);
    sounds.StopPlayerShootingSound();
    sounds.PlayBazookaProjectileFlySound({}).StopSound();
    EXPECT_EQ(Playing(), 0);
}

TEST_F(SoundTest, VibrationFollowsTheSettingAndTheFocus) {
    LaunchToMenu();
    std::vector<HapticPreset> played;
    Haptics::Played().Add([&](HapticPreset preset) { played.push_back(preset); });
    Play("pause");
    // Defeat is asked for while the game is paused and the explosion after vibration is switched
    // off, so only the victory's preset is left in the list.
    VibrationController::Instance()->VibrateDefeat();
    Play("resume");
    VibrationController::Instance()->VibrateVictory();
    GameSettings::EnableVibration(false, false);
    VibrationController::Instance()->VibrateExplosion();
    EXPECT_EQ(played, std::vector{HapticPreset::Success});
}

}  // namespace

}  // namespace overcoat
