#pragma once

#include <optional>

#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"

namespace overcoat::ui {

/// Lets keys work the stick or button on its object. While they hold the control, a finger lands on
/// it and moves as they push. It is a finger like any other, and lands only where a tap would
/// reach.
class KeyFinger final : public Element {
public:
    struct Settings {
        KeyControl control = KeyControl::Move;
        float reach = 0.0F;  ///< Canvas units of a full push; 0 for a button.
    };

    /// The finger lands in the middle of `landing`, or without one, of this object.
    explicit KeyFinger(const Settings& settings, Ref<RectTransform> landing = nullptr);

private:
    void OnAttach() override;
    void OnDisable() override;
    /// Queues what the finger does in this frame.
    void Steer();
    void Land();
    bool IsOnScreen() const;
    FingerId Finger() const;

    Settings _settings;
    Ref<RectTransform> _landing;
    std::optional<Vec2> _pressPosition;
};

}  // namespace overcoat::ui
