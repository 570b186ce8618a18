/*
 * Gives an object its own `AudioSource` and, with `useDelay`, ignores plays that come too soon.
 * `Initialize` must run first, as it creates the source that `Play` and `Stop` use.
 */
#include "foundation/sound/sound_source.h"

#include <utility>

#include "platform/audio/audio_source.h"
#include "platform/core/time.h"

namespace overcoat {

void SoundSource::Initialize(SceneObject& gameObject, ClipRef clip) {
    _source =
        gameObject.Add<AudioSource>(AudioSource::Settings{.positional = _settings.positional,
                                                          .minDistance = _settings.minDistance,
                                                          .maxDistance = _settings.maxDistance});
    _source->SetClip(std::move(clip));
    _source->SetLoop(_settings.loop);
    _source->SetVolume(_settings.volume);
    // The first play waits too: set up at 10 s with a delay of 2, it is ignored before 12 s.
    _playDelayTime = Time::Now() + _settings.delay;
}

void SoundSource::Play() {
    if (!_settings.useDelay || Time::Now() >= _playDelayTime) {
        _source->Play();
        _playDelayTime = Time::Now() + _settings.delay;
    }
}

void SoundSource::Stop() {
    _source->Stop();
}

}  // namespace overcoat
