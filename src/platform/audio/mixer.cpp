#include "platform/audio/mixer.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <span>

#include "platform/core/runtime.h"
#include "platform/core/time.h"

namespace overcoat {
namespace {

/// What the mix is turned down by, so that a full fight near the player stays under the limiter.
constexpr float kHeadroom = 0.5F;  // -6 dB
/// A source that has barely played by then, as at a pitch near 0, is deleted anyway.
constexpr float kLongestFade = 0.5F;  // seconds
/// The place in the clip moves once in the mixing step that may have begun with the old volume,
/// and again in the one that faded it out.
constexpr int kMovesToFade = 2;

int OffsetOf(unsigned source) {
    ALint offset = 0;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    return offset;
}

bool HasStopped(unsigned source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state != AL_PLAYING;
}

}  // namespace

Mixer& Mixer::Get() {
    return Runtime::Service<Mixer>();
}

Mixer::Mixer() {
    Runtime::OnPhase(FramePhase::Effects, [this] {
        if (IsOpen()) {
            alListenerf(AL_GAIN, Runtime::IsPaused() ? 0.0F : masterVolume * kHeadroom);
            DeleteFaded();
        }
    });
}

Mixer::~Mixer() {
    if (IsOpen()) {
        for (const Fading& fading : _fading) {
            alDeleteSources(1, &fading.source);
        }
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

void Mixer::Release(unsigned source) {
    if (HasStopped(source)) {
        alDeleteSources(1, &source);
        return;
    }
    alSourcef(source, AL_GAIN, 0.0F);
    _fading.push_back({.source = source, .offset = OffsetOf(source)});
    ++_fadesBegun;
}

void Mixer::DeleteFaded() {
    std::erase_if(_fading, [](Fading& fading) {
        const int offset = OffsetOf(fading.source);
        fading.moves += offset != std::exchange(fading.offset, offset) ? 1 : 0;
        fading.seconds += Time::UnscaledDelta();
        const bool isDone = fading.moves >= kMovesToFade || fading.seconds >= kLongestFade ||
                            HasStopped(fading.source);
        if (isDone) {
            alDeleteSources(1, &fading.source);
        }
        return isDone;
    });
}

}  // namespace overcoat
