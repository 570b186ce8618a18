#pragma once

#include "platform/scene/component.h"

namespace overcoat {

class LongSlider;
class PlayerInputData;
class SmallSlider;

namespace ui {
class Button;
}

/// The settings panel of a running match, with the button that abandons it. It does not pause.
class LevelSettings : public Component {
public:
    struct Links {
        Ref<ui::Button> exitButton;
        Ref<ui::Button> leaveButton;
        Ref<LongSlider> volumeSlider;
        Ref<SmallSlider> vibrationSlider;
        Ref<SceneObject> settingField;  ///< The panel with its dimmed background.
        Ref<SceneObject> icon;
        Ref<PlayerInputData> input;
    };

    explicit LevelSettings(const Links& links) : _links(links) {}

    void Init(Action onLeaveMatch);

    bool IsOpened() const { return _isOpened; }
    void Open();
    /// Stores the sliders as the player's settings, if the panel was open.
    void Close();
    void EnableIcon(bool enable);

    void OnVolumeChanged();
    void OnVibrationChanged();
    /// Gives the menu's buttons back to the player.
    void LootBoxTutorial();

private:
    void OnFrame() override;
    void OnLeaveMatch();

    Links _links;
    bool _isOpened = false;
    Action _onLeaveMatch;
};

}  // namespace overcoat
