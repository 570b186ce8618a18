/*
 * Turns a press or drag into a value in 0..1 and shows it through the anchors of the handle and
 * the fill. Input passes through `OnDrag` to `SetValue`, which redraws before it raises the event,
 * and does neither if the value is unchanged.
 */
#include "platform/ui/controls/slider.h"

#include <utility>

namespace overcoat::ui {

Slider::Slider(const Settings& settings, Links links)
    : _settings(settings), _links(std::move(links)) {
    ShowValue();
}

void Slider::SetValue(float value) {
    value = Clamp01(_settings.wholeNumbers ? std::round(value) : value);
    if (std::exchange(_value, value) != value) {
        ShowValue();
        onValueChanged(value);
    }
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (_settings.jumpsToPress) {
        OnDrag(event);
    }
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsUsable()) {
        const RectTransform& travel = RectTransform::Of(*_links.handle->Object().Parent());
        const Rect span = travel.LocalRect();
        // On a span from -100 to 100, a finger at 50 gives 0.75.
        SetValue(InverseLerp(span.min.x, span.max.x, travel.ScreenToLocal(event.position).x));
    }
}

void Slider::ShowValue() {
    RectTransform& handle = *_links.handle;
    handle.SetAnchors({_value, handle.AnchorMin().y}, {_value, handle.AnchorMax().y});
    if (_links.fill) {
        _links.fill->SetAnchors(_links.fill->AnchorMin(), {_value, _links.fill->AnchorMax().y});
    }
}

}  // namespace overcoat::ui
