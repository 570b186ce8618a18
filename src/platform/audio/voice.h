#pragma once

#include "platform/audio/audio_source.h"

namespace overcoat {

/// One playing of an `AudioSource` on the open device. When it is destroyed, it fades out over a
/// few milliseconds, the device's next mixing step.
class Voice {
public:
    Voice(const ClipRef& clip, const AudioSource::Settings& settings);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Takes over the source's volume, pitch, loop and place. The first call starts the sound.
    void Follow(const AudioSource& source);
    bool HasEnded() const;

private:
    unsigned _id = 0;  ///< Stays 0, and the voice silent, when the device has no more to give.
    bool _positional;
    bool _started = false;
};

}  // namespace overcoat
