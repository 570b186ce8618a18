/*
 * Places the OpenAL listener at its object after each frame and holds the master volume. The
 * volume lives in the `Mixer`, which applies it in its own phase, so it can be set before a device
 * is open.
 */
#include "platform/audio/audio_listener.h"

#include <AL/al.h>

#include <array>

#include "platform/audio/mixer.h"

namespace overcoat {

float AudioListener::Volume() {
    return Mixer::Get().masterVolume;
}

void AudioListener::SetVolume(float volume) {
    Mixer::Get().masterVolume = Clamp01(volume);
}

void AudioListener::OnAfterFrame() {
    if (!Mixer::Get().IsOpen()) {
        return;
    }
    const Vec3 place = Mixer::ToDeviceSpace(Object().Position());
    const Vec3 forward = Mixer::ToDeviceSpace(Object().Forward());
    const Vec3 up = Mixer::ToDeviceSpace(Object().Up());
    // OpenAL wants six floats here, forward first and then up.
    const std::array orientation = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, place.x, place.y, place.z);
    alListenerfv(AL_ORIENTATION, orientation.data());
}

}  // namespace overcoat
