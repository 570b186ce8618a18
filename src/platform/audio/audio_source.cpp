/*
 * Runs two records of one sound side by side: `_playing` and `_played` count game time, and a
 * `Voice` exists only while a device is open. `Play` starts both and `Stop` ends both.
 */
#include "platform/audio/audio_source.h"

#include <utility>

#include "platform/audio/mixer.h"
#include "platform/audio/voice.h"
#include "platform/core/time.h"

namespace overcoat {

AudioSource::AudioSource() = default;

AudioSource::AudioSource(const Settings& settings) : _settings(settings) {}

// Defined here because `unique_ptr` needs the whole `Voice` type to delete it.
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(ClipRef clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::Play() {
    Stop();
    if (!_clip || !IsEnabled() || !Object().IsActiveInHierarchy()) {
        return;
    }
    _playing = true;
    _played = 0.0F;
    if (Mixer::Get().IsOpen()) {
        _voice = std::make_unique<Voice>(_clip, _settings);
        _voice->Follow(*this);
    }
}

void AudioSource::Stop() {
    _playing = false;
    _voice.reset();
}

void AudioSource::OnAfterFrame() {
    if (_playing) {
        // Tested before this frame's time is added, so the flag drops one frame after the count
        // reaches the length.
        _playing = _loop || _played < _clip->Length();
        _played += Time::UnscaledDelta() * _pitch;
    }
    // The device runs on a clock of its own, and is left to finish the clip.
    if (_voice && _voice->HasEnded()) {
        _voice.reset();
    } else if (_voice) {
        _voice->Follow(*this);
    }
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace overcoat
