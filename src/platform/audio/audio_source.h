#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

class Voice;

/// Plays one clip at a time, and stops when it is switched off. It keeps its own count of what has
/// been played, so `IsPlaying` is the same with and without a sound card.
class AudioSource : public Component {
public:
    struct Settings {
        bool positional = false;
        /// Full volume within this; beyond, the volume is
        /// minDistance / (minDistance + rolloff * (distance - minDistance)).
        float minDistance = 1.0F;
        float maxDistance = 500.0F;  ///< It gets no quieter beyond this.
        float rolloff = 1.0F;        ///< At 1 the volume halves as the distance doubles.
        OPTIONAL_CONTENT_FIELDS(positional, minDistance, maxDistance, rolloff)
    };

    AudioSource();
    explicit AudioSource(const Settings& settings);
    ~AudioSource() override;

    const ClipRef& Clip() const { return _clip; }
    bool IsPositional() const { return _settings.positional; }
    float Volume() const { return _volume; }
    float Pitch() const { return _pitch; }
    bool IsLooping() const { return _loop; }
    /// Stops what is playing.
    void SetClip(ClipRef clip);
    void SetVolume(float volume) { _volume = volume; }
    /// The speed of playing; at 0 the sound stands still, silent.
    void SetPitch(float pitch) { _pitch = pitch; }
    void SetLoop(bool loop) { _loop = loop; }

    /// Starts from the beginning. Without a clip, or while switched off, nothing happens.
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }

private:
    void OnAfterFrame() override;
    void OnDisable() override;

    Settings _settings;
    ClipRef _clip;
    float _volume = 1.0F;
    float _pitch = 1.0F;
    bool _loop = false;
    bool _playing = false;
    float _played = 0.0F;  ///< Seconds of the clip.
    std::unique_ptr<Voice> _voice;
};

}  // namespace overcoat
