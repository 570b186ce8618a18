/*
 * Keeps a chosen index and its caption, and opens a temporary layer of option buttons on the
 * canvas. `_list` is set only while that layer is open; a choice, a click on the layer, new
 * options and disabling all go through `CloseList`.
 */
#include "platform/ui/controls/dropdown.h"

#include <utility>

#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/text.h"

namespace overcoat::ui {

Dropdown::Dropdown(Text& caption, ListBuilder buildList)
    : _caption(caption), _buildList(std::move(buildList)) {}

void Dropdown::SetOptions(std::vector<std::string> options) {
    CloseList();
    _options = std::move(options);
    _value = 0;
    _caption->SetPlainText(_options.empty() ? "" : _options.front());
}

void Dropdown::SetValue(int index) {
    if (_options.empty()) {
        return;
    }
    // With three options, 7 becomes 2, and the event is raised only if 2 was not already chosen.
    index = Clamp(index, 0, static_cast<int>(_options.size()) - 1);
    if (std::exchange(_value, index) != index) {
        _caption->SetPlainText(_options[index]);
        onValueChanged(index);
    }
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    const auto* canvas = Object().FindInParents<Canvas>();
    if (!IsUsable() || _list || canvas == nullptr) {
        return;
    }
    _list =
        AddRect(canvas->Object(), "dismiss", {.anchorMin = {}, .anchorMax = Vec2::One()}).Object();
    _list->Add<Button>().onClick.Add(*this, [this] { CloseList(); });
    int index = 0;
    for (const Ref<Button>& option : _buildList(*_list, *this)) {
        option->onClick.Add(*this, [this, chosen = index++] {
            // The list goes first, so that listeners of `onValueChanged` find it closed.
            CloseList();
            SetValue(chosen);
        });
    }
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    CloseList();
}

void Dropdown::CloseList() {
    // Emptied before the destruction, so a repeated call does nothing.
    if (const Ref<SceneObject> list = std::exchange(_list, nullptr)) {
        list->Destroy();
    }
}

}  // namespace overcoat::ui
