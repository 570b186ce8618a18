#pragma once

#include <AL/alc.h>

#include <map>
#include <vector>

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
    /// Takes over a source of the device and fades it out, so that stopping never clicks.
    void Release(unsigned source);
    /// How many released sources have been faded out rather than deleted silent, since the start.
    std::size_t FadesBegun() const { return _fadesBegun; }

    float masterVolume = 1.0F;

private:
    /// A released source that still plays, at a volume that the device takes down to 0 over its
    /// next mixing step. The device mixes on a clock of its own, so the source is deleted only when
    /// its place in the clip has moved twice since the release: the second move comes after the
    /// fade.
    struct Fading {
        unsigned source = 0;
        int offset = 0;  ///< Samples into the clip when last seen.
        int moves = 0;
        float seconds = 0.0F;  ///< Since the release.
    };

    /// Deletes the sources that have faded out or ended.
    void DeleteFaded();

    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    std::map<ClipRef, unsigned> _buffers;
    std::vector<Fading> _fading;
    std::size_t _fadesBegun = 0;
};

}  // namespace overcoat
