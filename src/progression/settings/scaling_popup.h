#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

/// Base of a pop-up that grows from nothing when it opens, and shrinks away and hides when it
/// closes.
class ScalingPopup : public Component {
public:
    struct Settings {
        float animationSpeed = 1.0F;  ///< Openings a second.
        Vec3 openScale{1.0F, 1.0F, 1.0F};
        CONTENT_FIELDS(animationSpeed, openScale)
    };

protected:
    explicit ScalingPopup(const Settings& settings) : _settings(settings) {}

    void StartOpening();
    /// It takes no more taps from now on.
    void StartClosing();
    virtual void OnClosed() {}

private:
    void OnAttach() override;
    void OnFrame() override;
    void Start(bool closing);

    Settings _settings;
    float _time = 1.0F;
    bool _isClosing = false;
};

}  // namespace overcoat
