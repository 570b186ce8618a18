/*
 * Copies the stored settings into the controls on opening and writes them back on closing.
 * CloseMenu saves at once, before the shrinking starts, and notes whether this is a full exit;
 * OnClosed consults that note once the pop-up has hidden. The name field stays locked except
 * between a press of the edit button and the end of the edit.
 */
#include "progression/settings/settings_menu.h"

#include "match/settings/game_settings.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/settings/sliders.h"

namespace overcoat {

void SettingsMenu::Initialize() {
    _links.editNameButtton->onClick.Add(*this, [this] { EditName(); });
    _links.inputfield->onEndEdit.Add(*this,
                                     [this](const std::string& text) { EditDoneEdit(text); });
    _links.inputfield->SetInteractable(false);
}

void SettingsMenu::OpenMenu() {
    _links.countryFlag->SetSprite(GameSettings::FlagSprite());
    _links.volumeSlider->SetValue(GameSettings::Volume());
    _links.inputfield->SetText(GameSettings::Name());
    _links.inputfield->Placeholder().SetPlainText(GameSettings::Name());
    _links.vibrationSlider->SetValue(GameSettings::IsVibrationEnable());
    StartOpening();
}

void SettingsMenu::CloseMenu(bool exitToMainMenu) {
    _exitToMainManu = exitToMainMenu;
    SaveSettings();
    StartClosing();
}

void SettingsMenu::EditName() {
    _links.inputfield->SetInteractable(true);
    _links.inputfield->Activate();
}

void SettingsMenu::OnClosed() {
    if (_exitToMainManu) {
        onExitComplitely();
    }
}

void SettingsMenu::SaveSettings() {
    _links.inputfield->Deactivate();
    // The setters pass false, and the single SaveAll at the end covers all three.
    GameSettings::SetName(_links.inputfield->GetText(), false);
    GameSettings::SetVolume(_links.volumeSlider->Value(), false);
    GameSettings::EnableVibration(_links.vibrationSlider->Value(), false);
    GameSettings::SaveAll();
}

// The placeholder remembers the name from before the edit.
void SettingsMenu::EditDoneEdit(const std::string& text) {
    ui::InputField& field = *_links.inputfield;
    // Clearing "Ann" brings "Ann" back, whereas typing "Bob" makes "Bob" the name that a later
    // cleared edit returns to.
    if (text.empty()) {
        field.SetText(field.Placeholder().GetText());
    }
    field.Placeholder().SetPlainText(field.GetText());
    StartRoutine(LockName());
}

Routine SettingsMenu::LockName() {
    // Waits for the end of the frame, so that the field is not locked from inside its own
    // end-of-edit callback.
    co_await Wait::EndOfFrame();
    _links.inputfield->SetInteractable(false);
}

}  // namespace overcoat
