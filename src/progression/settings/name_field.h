#pragma once

#include <string>

#include "platform/scene/component.h"
#include "progression/ui_parts.h"

namespace overcoat {

namespace ui {
class InputField;
}

/// A screen of its own that asks for the player's name.
class NameField : public Component {
public:
    struct Links {
        Ref<ui::Button> okButton;
        Ref<SceneObject> canvas;
        Ref<ui::InputField> inputField;
    };

    /// `defaultPlayerName` stands in for an empty answer.
    NameField(std::string defaultPlayerName, Links links);

    void ShowNameField(Action onEnterDone);
    /// The player has been asked, in this run or an earlier one.
    void NameHasChanged() { _isNameChanged = true; }
    bool IsNameChanged() const { return _isNameChanged; }

private:
    void OkButtonClicked();

    std::string _defaultPlayerName;
    Links _links;
    Action _onEnterDone;
    bool _isNameChanged = false;
};

}  // namespace overcoat
