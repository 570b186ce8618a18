#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/ui/controls/control.h"

namespace overcoat::ui {

class Button;
class Text;

/// Shows one of several options; a click opens their list over the rest of the canvas.
class Dropdown final : public Control {
public:
    /// Builds the open list under `layer`, which covers the canvas, and returns a button for each
    /// option.
    using ListBuilder =
        std::function<std::vector<Ref<Button>>(SceneObject& layer, const Dropdown&)>;

    Dropdown(Text& caption, ListBuilder buildList);

    /// Raised by every change, also one made by `SetValue`.
    Event<int> onValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    /// Chooses the first, without raising the event.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    /// Clamped to the options.
    void SetValue(int index);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void CloseList();

    Ref<Text> _caption;
    ListBuilder _buildList;
    std::vector<std::string> _options;
    int _value = 0;
    Ref<SceneObject> _list;
};

}  // namespace overcoat::ui
