#pragma once

#include <string>
#include <vector>

#include "platform/ui/controls/dropdown.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "scenes/ui/basics.h"

namespace overcoat::kit {

struct SliderParts {
    Ref<ui::Slider> slider;
    Ref<ui::Image> handle;
};

/// A slider whose knob is as large as its height; 44 is good.
SliderParts Slider(Parent parent, std::string name, const ui::Placement& place);
/// A slider of two positions, about 96 by 44, that only a drag moves: its owner handles taps.
SliderParts Switch(Parent parent, std::string name, const ui::Placement& place);
/// A tick box at the left of its caption.
ui::Toggle& Toggle(Parent parent, std::string name, const ui::Placement& place,
                   std::string caption);
/// Its options are the controls "option0", "option1" and so on.
ui::Dropdown& Dropdown(Parent parent, std::string name, const ui::Placement& place,
                       std::vector<std::string> options);
ui::InputField& TextField(Parent parent, std::string name, const ui::Placement& place,
                          std::string placeholder, int maxLength);

/// A clipped view whose `Content()` is docked at its left or top, and as large as the view until
/// its owner sets the length.
ui::ScrollView& ScrollArea(Parent parent, std::string name, const ui::Placement& place,
                           ui::Axis axis);
/// A `ScrollArea` whose content lines up its children and grows with them. A row scrolls sideways.
ui::ScrollView& ScrollList(Parent parent, std::string name, const ui::Placement& place,
                           ui::Flow flow, float spacing);

}  // namespace overcoat::kit
