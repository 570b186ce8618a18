#pragma once

#include <AL/alc.h>

#include <map>

#include "platform/audio/audio_clip.h"
#include "platform/math/vector.h"

namespace overcoat {

/// The run's OpenAL device and buffers, shared by the classes of this folder.
class Mixer {
public:
    static Mixer& Get();
    /// OpenAL is right-handed.
    static Vec3 ToDeviceSpace(Vec3 vector) { return {vector.x, vector.y, -vector.z}; }

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Takes over `device`, which may be null. `attributes` end with 0.
    bool Open(ALCdevice* device, const int* attributes);
    bool IsOpen() const { return _context != nullptr; }
    ALCdevice* Handle() const { return _device; }

    /// Needs an open device.
    unsigned BufferOf(const ClipRef& clip);

    float masterVolume = 1.0F;

private:
    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    std::map<ClipRef, unsigned> _buffers;
};

}  // namespace overcoat
