#pragma once

#include <string>

#include "progression/settings/scaling_popup.h"
#include "progression/ui_parts.h"

namespace overcoat {

class LongSlider;
class SmallSlider;

namespace ui {
class InputField;
}

/// The main menu's pop-up for name, country, volume and vibration. It stores them when it closes.
class SettingsMenu final : public ScalingPopup {
public:
    static constexpr Vec2 kSize{342.26F, 431.1F};

    struct Links {
        Ref<ui::Button> exitButton;
        Ref<ui::Button> editNameButtton;
        Ref<ui::Button> countryButton;
        Ref<ui::InputField> inputfield;
        Ref<ui::Image> countryFlag;
        Ref<LongSlider> volumeSlider;
        Ref<SmallSlider> vibrationSlider;
    };

    SettingsMenu(const Settings& settings, Links links)
        : ScalingPopup(settings), _links(std::move(links)) {}

    /// It has closed, and not merely to make way for the countries.
    Event<> onExitComplitely;

    void Initialize();
    ui::Button& ExitButton() const { return *_links.exitButton; }
    ui::Button& CountryButton() const { return *_links.countryButton; }

    void OpenMenu();
    void CloseMenu(bool exitToMainMenu);
    void EditName();

private:
    void OnClosed() override;
    void SaveSettings();
    void EditDoneEdit(const std::string& text);
    Routine LockName();

    Links _links;
    bool _exitToMainManu = false;
};

}  // namespace overcoat
