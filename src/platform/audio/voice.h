#pragma once

#include "platform/audio/audio_source.h"

namespace overcoat {

/// One playing of an `AudioSource` on the open device. When it is destroyed, the mixer fades it out
/// over the device's next mixing step, so that no stop clicks.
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
