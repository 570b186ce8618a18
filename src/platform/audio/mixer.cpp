#include "platform/audio/mixer.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <span>

#include "platform/core/runtime.h"

namespace overcoat {

Mixer& Mixer::Get() {
    return Runtime::Service<Mixer>();
}

Mixer::Mixer() {
    Runtime::OnPhase(FramePhase::Effects, [this] {
        if (IsOpen()) {
            alListenerf(AL_GAIN, Runtime::IsPaused() ? 0.0F : masterVolume);
        }
    });
}

Mixer::~Mixer() {
    if (IsOpen()) {
        for (const auto& [clip, buffer] : _buffers) {
            alDeleteBuffers(1, &buffer);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }
}

bool Mixer::Open(ALCdevice* device, const int* attributes) {
    if (device == nullptr) {
        return false;
    }
    ALCcontext* context = IsOpen() ? nullptr : alcCreateContext(device, attributes);
    if (context == nullptr) {
        alcCloseDevice(device);
        return false;
    }
    _device = device;
    _context = context;
    alcMakeContextCurrent(_context);
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    return true;
}

unsigned Mixer::BufferOf(const ClipRef& clip) {
    const auto [entry, isNew] = _buffers.try_emplace(clip);
    if (isNew) {
        const std::vector<float> samples = clip->Samples();
        const auto size = static_cast<ALsizei>(std::span(samples).size_bytes());
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_MONO_FLOAT32, samples.data(), size, kSampleRate);
    }
    return entry->second;
}

}  // namespace overcoat
