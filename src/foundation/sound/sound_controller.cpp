/*
 * Sounds without a position play on `AudioSource` components that are added to this object and
 * reused once idle; sounds in the world play on pooled `SoundPosSource` objects, which come back
 * through a callback. `PlaySound` scales its volume by `_settings.volume`, while
 * `PlaySoundAtPosition` takes the cue's volume as it is. Loops are remembered, in two fields for
 * the player and in a map for the bots, so that a second start is ignored until the matching stop
 * has cleared the entry.
 */
#include "foundation/sound/sound_controller.h"

#include <utility>

#include "foundation/sound/cue_volumes.h"
#include "platform/audio/audio_source.h"
#include "platform/device/services_settings.h"
#include "platform/input/input.h"
#include "platform/math/random.h"

// The sources and the loops. The cues are in sound_cues.cpp.

namespace overcoat {
namespace {

constexpr float kHighestGunPitch = 1.1F;

// Empties the field before it stops the source, so the next start finds no loop. An empty field is
// left alone.
void StopAndForget(Ref<AudioSource>& loop) {
    if (const Ref<AudioSource> source = std::exchange(loop, nullptr)) {
        source->Stop();
    }
}

}  // namespace

SoundController::SoundController(Settings settings, Links links)
    : _settings(std::move(settings)), _links(std::move(links)) {}

void SoundController::OnCreate() {
    SingletonMono::OnCreate();
    const auto giveBack = [this](SoundPosSource& source) { _links.posSources.ReturnItem(source); };
    _links.posSources.GenerateItems(
        [this, giveBack](SoundPosSource& source) { source.Init(giveBack, Object()); }, Object());
}

void SoundController::OnFrame() {
    if (Input::WasPressed(DeveloperKey::O)) {
        _links.testAudioSource->Play();
    }
}

AudioSource& SoundController::FreeSource() {
    for (const Ref<AudioSource>& source : _audioSources) {
        if (!source->IsPlaying()) {
            return *source;
        }
    }
    // All sources are busy, so one more is added. None is removed here, so the list grows to the
    // largest number of overlapping sounds.
    return *_audioSources.emplace_back(Object().Add<AudioSource>());
}

Ref<AudioSource> SoundController::PlaySound(const ClipSet& clips, float volume, bool loop,
                                            float pitch) {
    const ClipRef clip = clips.Pick();
    if (!clip) {
        return nullptr;
    }
    AudioSource& source = FreeSource();
    // A reused source still holds the values of its last sound, so clip, volume, loop and pitch
    // are all set again.
    source.SetClip(clip);
    source.SetVolume(_settings.volume * volume);
    source.SetLoop(loop);
    source.SetPitch(pitch);
    source.Play();
    return source;
}

PosSound SoundController::PlaySoundAtPosition(const SoundPosSource::Cue& cue) {
    // Checked before the request, so a cue without a clip takes nothing from the pool.
    if (!cue.clip) {
        return {};
    }
    SoundPosSource& source = _links.posSources.RequestItem();
    source.PlaySound(cue);
    return PosSound(source);
}

void SoundController::PlayGunSound(const ClipSet& clips) {
    PlaySound(clips, cue_volume::kGun, false, Random::Range(1.0F, kHighestGunPitch));
}

void SoundController::PlayShooterSound(const ClipSet& clips, bool isPlayer, Vec3 position) {
    if (isPlayer) {
        PlayGunSound(clips);
    } else {
        PlaySoundAtPosition({.clip = clips.Pick(), .position = position});
    }
}

void SoundController::PlaySwimSound() {
    // A second loop would take the first one's place, which nothing could then stop.
    if (!_playerSwimSource) {
        _playerSwimSource = PlaySound(_settings.clips.swim, _settings.playerSwimVolume, true);
    }
}

void SoundController::StopSwimSound() {
    StopAndForget(_playerSwimSource);
}

void SoundController::StartPlayerLoop(const ClipSet& clips, float volume, float pitch) {
    if (!_playerShootingSource) {
        _playerShootingSource = PlaySound(clips, volume, true, pitch);
    }
}

void SoundController::SetPlayerShootPitch(float pitch) {
    if (_playerShootingSource) {
        // The argument is an offset from normal pitch: 0.25 plays at 1.25.
        _playerShootingSource->SetPitch(pitch + 1.0F);
    }
}

void SoundController::SetPlayerShootVolume(float volume) {
    if (_playerShootingSource) {
        _playerShootingSource->SetVolume(volume);
    }
}

void SoundController::StopPlayerShootingSound() {
    StopAndForget(_playerShootingSource);
}

void SoundController::StartBotLoop(const Bot& bot, SceneObject& parent, const ClipSet& clips,
                                   float volume) {
    // The entry itself marks the loop as running, and stays until `StopBotShootingSound`.
    if (!_botShootingSources.contains(&bot)) {
        _botShootingSources[&bot] = PlaySoundAtPosition(
            {.clip = clips.Pick(), .volume = volume, .loop = true, .parent = parent});
    }
}

void SoundController::StopBotShootingSound(const Bot& bot) {
    // For a bot without a loop `extract` gives an empty handle, and nothing happens.
    if (const auto loop = _botShootingSources.extract(&bot)) {
        loop.mapped().StopSound();
    }
}

}  // namespace overcoat
