/*
 * Opens the sound output and hands it to the `Mixer`, which owns the device from then on. `Open`
 * takes the default card, while `OpenLoopback` takes a device that produces sound only when
 * `Render` asks for it. One device is held at a time, so a second opening returns false.
 */
#include "platform/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>

#include "platform/audio/mixer.h"
#include "platform/core/log.h"

namespace overcoat {
namespace {

constexpr int kChannels = 2;

// The limiter keeps a full fight from clipping.
constexpr std::array kCardAttributes = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
// A loopback device has no hardware format to fall back on, so rate, channels and sample type must
// be given. They must match what `Render` allocates.
constexpr std::array kLoopbackAttributes = {ALC_OUTPUT_LIMITER_SOFT,
                                            ALC_TRUE,
                                            ALC_FREQUENCY,
                                            kSampleRate,
                                            ALC_FORMAT_CHANNELS_SOFT,
                                            ALC_STEREO_SOFT,
                                            ALC_FORMAT_TYPE_SOFT,
                                            ALC_FLOAT_SOFT,
                                            0};

}  // namespace

bool AudioDevice::Open() {
    const bool opened = Mixer::Get().Open(alcOpenDevice(nullptr), kCardAttributes.data());
    if (!opened) {
        Log::Info("There is no sound card: running silent");
    }
    return opened;
}

bool AudioDevice::OpenLoopback() {
    return Mixer::Get().Open(alcLoopbackOpenDeviceSOFT(nullptr), kLoopbackAttributes.data());
}

std::vector<float> AudioDevice::Render(int frames) {
    // One frame is a left and a right sample, so 100 frames fill 200 floats.
    std::vector<float> samples(static_cast<std::size_t>(frames * kChannels));
    alcRenderSamplesSOFT(Mixer::Get().Handle(), samples.data(), frames);
    return samples;
}

void AudioDevice::Prepare(const ClipRef& clip) {
    if (Mixer::Get().IsOpen()) {
        // The result is dropped because the mixer keeps the buffer under this clip.
        Mixer::Get().BufferOf(clip);
    }
}

}  // namespace overcoat
