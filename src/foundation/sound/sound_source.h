#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/ref.h"

namespace overcoat {

class AudioSource;
class SceneObject;

/// One clip on a source of its own, which can be kept from playing too often.
class SoundSource {
public:
    struct Settings {
        float maxDistance = 500.0F;
        float minDistance = 2.0F;
        float volume = 1.0F;
        bool positional = true;
        bool loop = false;
        bool useDelay = false;
        float delay = 0.0F;  ///< Seconds of game time that must pass between two plays.
    };

    explicit SoundSource(const Settings& settings) : _settings(settings) {}

    void Initialize(SceneObject& gameObject, ClipRef clip);
    void Play();
    void Stop();

private:
    Settings _settings;
    Ref<AudioSource> _source;
    float _playDelayTime = 0.0F;
};

}  // namespace overcoat
