#pragma once

#include "platform/core/event.h"
#include "platform/ui/controls/control.h"

namespace overcoat::ui {

/// A value in 0..1, from left to right. It starts at 0.
class Slider final : public Control, public DragHandler {
public:
    struct Settings {
        bool wholeNumbers = false;  ///< Only 0 and 1: a switch.
        bool jumpsToPress = true;   ///< Otherwise only a drag moves it.
    };

    /// The slider moves their anchors. The handle travels the width of its parent.
    struct Links {
        Ref<RectTransform> fill;
        Ref<RectTransform> handle;
    };

    Slider(const Settings& settings, Links links);

    /// Raised by every change, also one made by `SetValue`.
    Event<float> onValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void ShowValue();

    Settings _settings;
    Links _links;
    float _value = 0.0F;
};

}  // namespace overcoat::ui
