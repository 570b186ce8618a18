#include <algorithm>
#include <map>
#include <numeric>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_meter.h"
#include "platform/content/content.h"
#include "platform/scene/scene.h"
#include "support/match_fixture.h"
#include "weapons/cards/weapon_manager.h"

namespace overcoat {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kFrameSamples = kSampleRate / kFramesPerSecond;
constexpr std::size_t kWindow = static_cast<std::size_t>(kLoudnessWindow * kSampleRate);
constexpr double kSilence = 1e-12;  ///< Energy that keeps a logarithm finite.

/// The match's sound, weighted as the ear hears loudness, and where hits began in it.
class MatchRecording {
public:
    /// Samples from the start at which a hit began, at full volume, while the player fired.
    std::vector<std::size_t> hits;
    /// Loops that were stopped while they played, and of them those that the device faded out.
    std::size_t loopStops = 0;
    std::size_t fadedStops = 0;

    void Add(const std::vector<float>& stereo) {
        for (std::size_t index = 0; index + 1 < stereo.size(); index += 2) {
            const float left = _left.Run(stereo[index]);
            const float right = _right.Run(stereo[index + 1]);
            _energy.push_back(_energy.back() + left * left + right * right);
        }
    }
    std::size_t Length() const { return _energy.size() - 1; }

    /// How much louder the window after `sample` is than the quietest window of the second
    /// before it, which is what goes on all the time, such as the guns; in decibels.
    float Rise(std::size_t sample) const {
        double background = Energy(sample - kWindow);
        for (std::size_t start = sample - kSampleRate; start + kWindow <= sample;
             start += kFrameSamples) {
            background = std::min(background, Energy(start));
        }
        return 10.0F * static_cast<float>(
                           std::log10((Energy(sample) + kSilence) / (background + kSilence)));
    }

private:
    /// Of the window that begins at `start`.
    double Energy(std::size_t start) const { return _energy[start + kWindow] - _energy[start]; }

    LoudnessFilter _left;
    LoudnessFilter _right;
    std::vector<double> _energy{0.0};
};

class ListeningTest : public MatchFixture {
protected:
    struct Loudness {
        float peak = 0.0F;
        float mean = 0.0F;  ///< Root mean square.
    };

    void SetUp() override {
        LaunchToMenu();
        ASSERT_TRUE(AudioDevice::OpenLoopback());
        _hitTakes = AudioClip::LoadVariants("match/hit");
        _playerLoops = Loops();
        _world = Content::Load("tuning/sound.json").Read<AudioSource::Settings>("worldSource");
    }

    /// Plays one second, and mixes its sound frame by frame.
    Loudness Listen() {
        std::vector<float> samples;
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            PlayFrame(samples);
        }
        const float energy =
            std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0F);
        return {std::max(std::ranges::max(samples), -std::ranges::min(samples)),
                std::sqrt(energy / static_cast<float>(samples.size()))};
    }

    void PlayFrame(std::vector<float>& samples) {
        PlayUntil([] { return false; }, kFrameSeconds);
        NoteCues();
        const std::vector<float> frame = AudioDevice::Render(kFrameSamples);
        _recording.Add(frame);
        std::ranges::copy(frame, std::back_inserter(samples));
    }

    const MatchRecording& Recording() const { return _recording; }

private:
    /// What each source played at the end of the last frame.
    struct Heard {
        ClipRef clip;
        bool isPlaying = false;
        bool isLooping = false;
    };

    static bool IsOneOf(const ClipRef& clip, const std::vector<ClipRef>& takes) {
        return std::ranges::find(takes, clip) != takes.end();
    }

    /// Whether a source plays at full volume where the listener is.
    bool IsNear(const AudioSource& source) const {
        const Vec3 listener = The<AudioListener>().Object().Position();
        return !source.IsPositional() ||
               Distance(source.Object().Position(), listener) <= _world.minDistance;
    }

    bool IsPlayerFiring() const {
        return std::ranges::any_of(Scene::FindAll<AudioSource>(), [this](const auto& source) {
            return source->IsPlaying() && !source->IsPositional() &&
                   IsOneOf(source->Clip(), _playerLoops);
        });
    }

    void NoteCues() {
        const bool isFiring = IsPlayerFiring();
        std::size_t stopped = 0;
        for (AudioSource* source : Scene::FindAll<AudioSource>()) {
            Heard& before = _heard[source];
            const bool starts =
                source->IsPlaying() && (!before.isPlaying || before.clip != source->Clip());
            if (starts && isFiring && IsOneOf(source->Clip(), _hitTakes) && IsNear(*source)) {
                _recording.hits.push_back(_recording.Length());
            }
            stopped += before.isPlaying && before.isLooping && !source->IsPlaying() ? 1 : 0;
            before = {source->Clip(), source->IsPlaying(), source->IsLooping()};
        }
        const std::size_t fades = Mixer::Get().FadesBegun();
        _recording.loopStops += stopped;
        _recording.fadedStops += std::min(stopped, fades - std::exchange(_fades, fades));
    }

    std::vector<ClipRef> _hitTakes;
    std::vector<ClipRef> _playerLoops;
    AudioSource::Settings _world;
    std::map<const AudioSource*, Heard> _heard;
    std::size_t _fades = 0;
    MatchRecording _recording;

    static std::vector<ClipRef> Loops() {
        std::vector<ClipRef> loops;
        for (const char* name : {"weapons/pistol", "weapons/miniGun", "weapons/automaticRifle"}) {
            std::ranges::copy(AudioClip::LoadVariants(name), std::back_inserter(loops));
        }
        return loops;
    }
};

TEST_F(ListeningTest,
       ABusyMatchNeitherClipsNorFallsSilentHasHitsAboveTheGunsAndLeavesNoSoundBehind) {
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

    // A hit near the player, given or taken, lifts the sound over the player's own gun.
    const MatchRecording& match = Recording();
    std::vector<float> rises;
    for (const std::size_t hit : match.hits) {
        if (hit >= kSampleRate && hit + kWindow <= match.Length()) {
            rises.push_back(match.Rise(hit));
        }
    }
    ASSERT_GE(rises.size(), 10U);
    std::ranges::sort(rises);
    // Over thirteen matches of other seeds and starts, the median rise went from 2.0 to 4.7 dB, and
    // the rise four hits in five reach from -0.5 to 2.1 dB, so only the median says something of
    // the mix in a single match.
    EXPECT_GE(rises[rises.size() / 2], 1.9F) << "the median rise";

    // Every loop that stops, the hose guns', the bots' and the swim, fades out over the device's
    // next mixing step, which the platform's tests show to be free of clicks.
    EXPECT_GE(match.loopStops, 10U);
    EXPECT_EQ(match.fadedStops, match.loopStops);
}

}  // namespace
}  // namespace overcoat
