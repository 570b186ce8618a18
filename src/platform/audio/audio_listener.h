#pragma once

#include "platform/scene/component.h"

namespace overcoat {

/// Positional sounds are heard from this component's object, whose right is the right ear.
class AudioListener : public Component {
public:
    /// The master volume, 0..1.
    static float Volume();
    static void SetVolume(float volume);

private:
    void OnAfterFrame() override;
};

}  // namespace overcoat
