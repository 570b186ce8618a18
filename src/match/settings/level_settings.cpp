/*
 * Ties the in-match panel to the player's settings. Open copies the settings into the sliders, the
 * two change handlers apply a slider's value without writing the file, and Close takes both values
 * back and writes once. Leaving the match goes through Close first, so the values are stored
 * before the leave action runs.
 */
#include "match/settings/level_settings.h"

#include "characters/player/player_input_data.h"
#include "match/settings/game_settings.h"
#include "platform/input/input.h"
#include "platform/ui/controls/button.h"
#include "progression/settings/sliders.h"
#include "progression/tutorial/main_menu_tutorial.h"
#include "services/adverts/rq_sdk_manager.h"

namespace overcoat {

void LevelSettings::Init(Action onLeaveMatch) {
    _onLeaveMatch = std::move(onLeaveMatch);
    _links.leaveButton->onClick.Add(*this, [this] { OnLeaveMatch(); });
    _links.exitButton->onClick.Add(*this, [this] { Close(); });
}

void LevelSettings::Open() {
    _links.input->ToDefault();
    _isOpened = true;
    _links.settingField->SetActive(true);
    _links.volumeSlider->SetValue(GameSettings::Volume());
    _links.vibrationSlider->SetValue(GameSettings::IsVibrationEnable());
    RQSDKManager::Instance()->ShowInterstitial("局内设置-半屏插屏");
}

void LevelSettings::Close() {
    // The sliders hold the player's values only while the panel is open.
    if (std::exchange(_isOpened, false)) {
        // Not saved here, since the save on the next line writes the whole record, volume
        // included.
        GameSettings::SetVolume(_links.volumeSlider->Value(), false);
        GameSettings::EnableVibration(_links.vibrationSlider->Value(), true);
    }
    _links.settingField->SetActive(false);
}

void LevelSettings::EnableIcon(bool enable) {
    _links.icon->SetActive(enable);
}

void LevelSettings::OnVolumeChanged() {
    Log::Info("{}", _links.volumeSlider->Value());
    GameSettings::SetVolume(_links.volumeSlider->Value(), false);
}

void LevelSettings::OnVibrationChanged() {
    GameSettings::EnableVibration(_links.vibrationSlider->Value(), false);
}

void LevelSettings::OnFrame() {
    // The developer keys work only while the icon is shown.
    if (!_links.icon->IsActive()) {
        return;
    }
    if (Input::WasPressed(DeveloperKey::O)) {
        Open();
    }
    if (Input::WasPressed(DeveloperKey::C)) {
        Close();
    }
}

void LevelSettings::OnLeaveMatch() {
    Close();
    _onLeaveMatch();
}

void LevelSettings::LootBoxTutorial() {
    MainMenuTutorial::GetInstance()->EnableButtonInteraction();
}

}  // namespace overcoat
