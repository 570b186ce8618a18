/*
 * Wires the settings menu and the country list together, so that leaving one for the other closes
 * the first and opens the second, and passes button presses on to the adverts. The shared
 * background goes up in OpenSettings and comes down when the settings menu reports a full exit.
 */
#include "progression/settings/settings_field.h"

#include "platform/ui/controls/button.h"
#include "progression/settings/country_menu.h"
#include "progression/settings/settings_menu.h"
#include "services/adverts/rq_sdk_manager.h"

namespace overcoat {

void SettingsField::Initialize() {
    SettingsMenu& settings = *_links.settingsMenu;
    CountryMenu& countries = *_links.countryMenu;
    settings.Initialize();
    countries.Initialize();
    settings.ExitButton().onClick.Add(*this, [&settings] { settings.CloseMenu(true); });
    settings.CountryButton().onClick.Add(*this, [&settings, &countries] {
        // False keeps onExitComplitely from firing, so the background stays up behind the
        // countries.
        settings.CloseMenu(false);
        countries.OpenMenu();
    });
    countries.ExitButton().onClick.Add(*this, [&settings, &countries] {
        // OpenMenu reads the flag at once, so the list has to close, and store its choice, first.
        countries.CloseMenu();
        settings.OpenMenu();
    });
    settings.onExitComplitely.Add(*this, [this] { _links.background->SetActive(false); });
}

void SettingsField::OpenSettings() {
    RQSDKManager::Instance()->ShowInterstitial("设置-半屏插屏");
    _links.background->SetActive(true);
    _links.settingsMenu->OpenMenu();
}

void SettingsField::ShopButton() {
    RQSDKManager::Instance()->ShowInterstitial("商店-半屏插屏");
}

void SettingsField::WuQiButton() {
    RQSDKManager::Instance()->ShowInterstitial("武器-半屏插屏");
}

void SettingsField::GotoOppo() {
    RQSDKManager::Instance()->GotoOppoMsater();
    Log::Info("oppo");
}

}  // namespace overcoat
