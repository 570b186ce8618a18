/*
 * Moves the arrow along a sine of the time since the component was enabled, starting from the
 * middle.
 */
#pragma once

#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"

namespace overcoat {

/// Bobs the arrow that points at an on-screen control.
class ControlHint : public Component {
public:
    struct Settings {
        float speed = 6.0F;       ///< Radians per second.
        float amplitude = 10.0F;  ///< Canvas units.
    };

    ControlHint(const Settings& settings, Ref<ui::RectTransform> arrowTransform)
        : _settings(settings), _arrowTransform(std::move(arrowTransform)) {}

private:
    static constexpr float kFullCircle = 2.0F * kPi;

    void OnEnable() override { _time = 0.0F; }

    void OnFrame() override {
        // The clamp lands exactly on the full circle, so the equality below can start the next
        // round. At speed 6 a round takes about 1.05 seconds.
        _time = std::min(_time + Time::Delta() * _settings.speed, kFullCircle);
        // An absolute position: the arrow swings from -10 to 10 about its anchor by default.
        _arrowTransform->SetAnchoredPosition({0.0F, std::sin(_time) * _settings.amplitude});
        if (_time == kFullCircle) {
            _time = 0.0F;
        }
    }

    Settings _settings;
    Ref<ui::RectTransform> _arrowTransform;
    float _time = 0.0F;
};

}  // namespace overcoat
