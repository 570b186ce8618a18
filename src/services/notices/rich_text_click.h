#pragma once

#include "platform/device/device.h"
#include "platform/ui/pointer/handlers.h"
#include "platform/ui/text.h"

namespace overcoat {

/// Opens the link that a click lands on, in the text on its object. The links' ids are addresses.
class RichTextClick : public Component, public ui::PressHandler {
public:
    void OnPointerClick(const ui::PointerEvent& event) override {
        if (const auto url = Object().Get<ui::Text>().LinkAt(event.position)) {
            Device::OpenUrl(*url);
        }
    }
};

}  // namespace overcoat
