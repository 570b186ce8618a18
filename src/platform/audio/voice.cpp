/*
 * Drives one OpenAL source: the constructor binds the clip's buffer and the distance settings
 * once, while Follow copies over what may change during play. The destructor hands the source to
 * the mixer rather than deleting it here.
 */
#include "platform/audio/voice.h"

#include <AL/al.h>

#include <algorithm>
#include <utility>

#include "platform/audio/mixer.h"

namespace overcoat {
namespace {

/// OpenAL takes no pitch of 0.
constexpr float kSlowestPitch = 0.001F;

}  // namespace

Voice::Voice(const ClipRef& clip, const AudioSource::Settings& settings)
    : _positional(settings.positional) {
    alGenSources(1, &_id);
    alSourcei(_id, AL_BUFFER, static_cast<ALint>(Mixer::Get().BufferOf(clip)));
    // A relative source is placed from the listener, and Follow sets no position for it, so it
    // stays at the listener's own spot.
    alSourcei(_id, AL_SOURCE_RELATIVE, _positional ? AL_FALSE : AL_TRUE);
    alSourcef(_id, AL_REFERENCE_DISTANCE, settings.minDistance);
    alSourcef(_id, AL_MAX_DISTANCE, settings.maxDistance);
    alSourcef(_id, AL_ROLLOFF_FACTOR, settings.rolloff);
}

Voice::~Voice() {
    if (_id != 0) {
        Mixer::Get().Release(_id);
    }
}

void Voice::Follow(const AudioSource& source) {
    alSourcef(_id, AL_GAIN, source.Pitch() > 0.0F ? Clamp01(source.Volume()) : 0.0F);
    alSourcef(_id, AL_PITCH, std::max(source.Pitch(), kSlowestPitch));
    alSourcei(_id, AL_LOOPING, source.IsLooping() ? AL_TRUE : AL_FALSE);
    if (_positional) {
        const Vec3 place = Mixer::ToDeviceSpace(source.Object().Position());
        alSource3f(_id, AL_POSITION, place.x, place.y, place.z);
    }
    // Starting comes after gain, pitch and place are set, and happens once, since playing a
    // running source again would rewind it.
    if (!std::exchange(_started, true)) {
        alSourcePlay(_id);
    }
}

bool Voice::HasEnded() const {
    // If the query fails, as for id 0, this value stands and the voice counts as ended.
    ALint state = AL_STOPPED;
    alGetSourcei(_id, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

}  // namespace overcoat
