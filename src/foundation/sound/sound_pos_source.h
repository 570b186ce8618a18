#pragma once

#include <cstdint>
#include <functional>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace overcoat {

class AudioSource;

/// A pooled sound in the world, on an object with a positional `AudioSource`.
class SoundPosSource : public Component {
public:
    struct Cue {
        ClipRef clip;
        Vec3 position;
        float volume = 1.0F;
        float pitch = 1.0F;
        bool loop = false;
        Ref<SceneObject> parent;  ///< When given, the sound rides on it and `position` is not used.
    };

    /// `onComplete` runs once for each sound, when it ends or is stopped.
    void Init(std::function<void(SoundPosSource&)> onComplete, SceneObject& parent);
    void PlaySound(const Cue& cue);
    /// Does nothing when no sound is playing.
    void StopSound();

    /// Rises with each sound played.
    std::uint64_t PlayCount() const { return _playCount; }

private:
    void OnFrame() override;

    Ref<AudioSource> _source;
    Ref<SceneObject> _defaultParent;
    std::function<void(SoundPosSource&)> _onComplete;
    float _endTime = 0.0F;
    bool _isPlay = false;
    std::uint64_t _playCount = 0;
};

/// One sound on a pooled source. It can stop that sound, and never the next one on the source.
class PosSound {
public:
    PosSound() = default;
    explicit PosSound(SoundPosSource& source) : _source(source), _playCount(source.PlayCount()) {}

    /// Does nothing when the sound has ended or there is none.
    void StopSound() const;

private:
    Ref<SoundPosSource> _source;
    std::uint64_t _playCount = 0;
};

}  // namespace overcoat
