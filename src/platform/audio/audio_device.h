#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"

namespace overcoat {

/// The way out for sound. Until one of the two ways is opened, the game runs silent.
class AudioDevice {
public:
    /// Opens the default sound card. Without one it logs a line and returns false.
    static bool Open();
    /// Opens a device that plays into `Render` instead.
    static bool OpenLoopback();
    /// The next `frames` of the loopback device, at `kSampleRate`, left and right in turn.
    static std::vector<float> Render(int frames);

    /// Synthesises a clip now if there is a device, so that its first play takes no time.
    static void Prepare(const ClipRef& clip);
};

}  // namespace overcoat
