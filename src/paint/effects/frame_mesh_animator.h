#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

/// A flip-book whose frames are its object's children, stepped on the physics clock.
class FrameMeshAnimator : public Component {
public:
    struct Settings {
        float speed = 30.0F;  ///< Frames a second.
        bool isLoop = false;

        CONTENT_FIELDS(speed, isLoop)
    };

    explicit FrameMeshAnimator(const Settings& settings) : _settings(settings) {}

    void Play();

private:
    void OnPhysicsStep() override;
    void ActivateFrame(int frame);

    Settings _settings;
    bool _isPlaying = false;
    float _charge = 1.0F;  ///< The place in the flip-book, in frames.
    int _activeIndex = 0;
};

}  // namespace overcoat
