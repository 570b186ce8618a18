/*
 * Plays one cue at a time on a pooled source, and gives the source back through `_onComplete` when
 * the clip's time is up or `StopSound` is called. A `PosSound` remembers the play count of its own
 * sound, so an old handle cannot stop a later one.
 */
#include "foundation/sound/sound_pos_source.h"

#include <utility>

#include "platform/audio/audio_source.h"
#include "platform/core/time.h"

namespace overcoat {

void SoundPosSource::Init(std::function<void(SoundPosSource&)> onComplete, SceneObject& parent) {
    _onComplete = std::move(onComplete);
    _defaultParent = parent;
    _source = Object().Get<AudioSource>();
}

void SoundPosSource::PlaySound(const Cue& cue) {
    SetEnabled(true);
    _source->SetClip(cue.clip);
    _endTime = Time::Now() + cue.clip->Length();
    if (cue.parent) {
        Object().SetParent(cue.parent.Get());
        Object().SetLocalPosition({});
    } else {
        Object().SetPosition(cue.position);
    }
    _source->SetLoop(cue.loop);
    _source->SetVolume(cue.volume);
    _source->SetPitch(cue.pitch);
    _source->Play();
    _isPlay = true;
    ++_playCount;
}

void SoundPosSource::StopSound() {
    // Clearing the flag first keeps a second call from returning the source twice.
    if (!std::exchange(_isPlay, false)) {
        return;
    }
    SetEnabled(false);
    _source->Stop();
    if (Object().Parent() != _defaultParent.Get()) {
        Object().SetParent(_defaultParent.Get());
    }
    // Comes last, as the pool may lend the source out again from here on.
    _onComplete(*this);
}

void SoundPosSource::OnFrame() {
    if (_isPlay && !_source->IsLooping() && Time::Now() >= _endTime) {
        StopSound();
    }
}

void PosSound::StopSound() const {
    if (_source && _source->PlayCount() == _playCount) {
        _source->StopSound();
    }
}

}  // namespace overcoat
