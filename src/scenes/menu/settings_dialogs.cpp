/*
 * Builds the settings dialog, the country list, the profile strip that opens the settings, and the
 * separate prompt for a name. The dialogs are created hidden, and a `Links` record gathers their
 * controls for the component that runs them. `SettingsField` joins the two dialogs with one shared
 * dimmed background, and the buttons of the profile strip call into it. The prompt for a name
 * stands apart, with its own canvas and `NameField`.
 */
#include "scenes/menu/settings_dialogs.h"

#include <algorithm>
#include <cctype>

#include "match/settings/game_settings.h"
#include "match/settings/settings_save.h"
#include "platform/content/content.h"
#include "platform/device/services_settings.h"
#include "progression/settings/country_menu.h"
#include "progression/settings/flag_manager.h"
#include "progression/settings/name_field.h"
#include "progression/settings/settings_field.h"
#include "progression/settings/settings_menu.h"
#include "progression/settings/sliders.h"
#include "scenes/menu/menu_panels.h"
#include "scenes/services/notices.h"
#include "scenes/shared/settings_rows.h"
#include "scenes/ui/kit.h"
#include "services/notices/user_info.h"

namespace overcoat {
namespace {

using namespace kit;

constexpr int kLongestName = 12;  ///< Characters.
constexpr float kRowHeight = 52.0F;
// Row height plus a gap of 7.
constexpr float kRowPitch = 59.0F;

constexpr ui::Placement RowPlace(int row) {
    // Counts rows from 0 at the top: row 3 sits at -2 - 59 * 3 = -179.
    return Band(kTop, -2.0F - kRowPitch * static_cast<float>(row), kRowHeight);
}

ScalingPopup::Settings PopupTuning(const char* key) {
    return Content::Load("tuning/menu.json").Read<ScalingPopup::Settings>(key);
}

/// Hidden, and left to its owner to scale.
DialogParts HiddenDialog(SceneObject& popups, const char* name, DialogLook look) {
    // Neither dialog dims for itself, since `BuildSettings` puts one dimmer behind both. The pop
    // is off because the menu component added to the panel brings its own `ScalingPopup` settings.
    look.dimmed = false;
    look.popsIn = false;
    const DialogParts dialog = Dialog(popups, name, look);
    // Hides the panel, the same object that later receives the menu component.
    dialog.panel->Object().SetActive(false);
    ClickSound(*dialog.close);
    return dialog;
}

void BuildProfileRows(Parent body, SettingsMenu::Links& links) {
    ui::RectTransform& name = Group(body, "Name", RowPlace(0));
    // The right inset of 52 + 6 = 58 keeps the text clear of the 52-unit edit button, with 6 units
    // between them.
    links.inputfield =
        TextField(name, "name", Stretch({0, 2, kRowHeight + 6, 2}), "", kLongestName);
    links.editNameButtton =
        Button(name, "edit-name", Dock(kRight, {}, {kRowHeight, kRowHeight}), {.icon = "edit"})
            .button;

    const ButtonParts country = Button(body, "country", RowPlace(1), {.tone = Tone::Navy});
    // Starts without a sprite; the picture is handed on through `links`.
    links.countryFlag = Picture(country.face, nullptr, At(kLeft, {42, 2}, {48, 36}));
    Label(country.face, "国家/地区", Stretch({76, 0, 44, 5}),
          {.size = 22, .align = ui::Align::Left});
    Icon(country.face, "chevron_right", At(kRight, {-26, 2}, {26, 26}));
    links.countryButton = country.button;
    ClickSound(*links.editNameButtton);
    ClickSound(*links.countryButton);
}

void BuildPublisherRow(Parent body) {
    const ui::Layout& row = Row(body, Band(kBottom, -4, 92), 18);
    BuildAgeButton(row, Sized({76, 92}));
    // The agreement button needs a site to open. Without a host the logo takes its place at the
    // same 190 by 56, so the row keeps its layout either way.
    if (!ServicesSettings::Current().siteHost.empty()) {
        Button(row, "agreement", Sized({190, 56}), {.icon = "document", .caption = "用户协议"})
            .button->onClick.Add(UserInfo::OpenUrl);
    } else {
        Picture(row, ui::LoadSprite("ui/logo"), Sized({190, 56}));
    }
}

SettingsMenu& BuildSettingsMenu(SceneObject& popups) {
    const DialogParts dialog = HiddenDialog(
        popups, "Settings", {.title = "设置", .icon = "gear", .size = SettingsMenu::kSize});
    SettingsMenu::Links links{.exitButton = dialog.close};
    BuildProfileRows(dialog.body, links);
    links.volumeSlider = BuildVolumeRow(dialog.body, RowPlace(2));
    links.vibrationSlider = BuildVibrationRow(dialog.body, RowPlace(3));
    BuildPublisherRow(dialog.body);

    // The links must be complete here: the close button, the profile rows and both sliders are
    // gathered before the component is added.
    auto& menu = dialog.panel->Object().Add<SettingsMenu>(PopupTuning("settingsMenu"), links);
    // A tap on the name itself edits it too.
    ui::InputField& field = *links.inputfield;
    // The field's own object becomes a button as well. The check lets taps during editing pass
    // without starting the edit again.
    field.Object().Add<ui::Button>().onClick.Add([&menu, &field] {
        if (!field.IsEditing()) {
            menu.EditName();
        }
    });
    return menu;
}

FlagSlot BuildFlagSlot(Parent grid, const std::string& code) {
    SceneObject& slot = Shape(grid, "tile", Sized({98, 96})).Object();
    // The name keeps the code as it is, while the caption is put in capitals: "de" gives the
    // control "flag-de" with the caption "DE".
    slot.SetName("flag-" + code);
    Picture(slot, FlagManager::GetFlagSprite(code), Dock(kTop, {0, -12}, {68, 51}));
    std::string caption = code == FlagManager::kDefaultCode ? "默认" : code;
    // Taking `unsigned char` matters, as `std::toupper` is undefined for negative values and the
    // default caption is not ASCII. In the "C" locale its bytes pass through unchanged.
    std::ranges::transform(caption, caption.begin(),
                           [](unsigned char letter) { return std::toupper(letter); });
    Label(slot, caption, Band(kBottom, 8, 24), {.size = theme::kSmallText, .outline = 0});
    auto& button = slot.Add<ui::Button>();
    ClickSound(button);
    return {code, button};
}

CountryMenu& BuildCountryMenu(SceneObject& popups) {
    // It opens at 1.1 times this size, close button included, within the 600 units of height.
    const DialogParts dialog = HiddenDialog(
        popups, "Countries", {.title = "国家/地区", .icon = "globe", .size = {900, 496}});
    ui::ScrollView& list =
        ScrollList(dialog.body, "countries", Stretch({0, 0, 0, -6}), ui::Flow::Grid, 8);
    CountryMenu::Links links{.exitButton = dialog.close};
    // The default slot goes first, so it heads the grid and `slots.front()` below is valid even if
    // there are no flags.
    links.slots.push_back(BuildFlagSlot(list.Content(), std::string(FlagManager::kDefaultCode)));
    for (const ui::SpriteRef& flag : FlagManager::Flags()) {
        links.slots.push_back(BuildFlagSlot(list.Content(), flag->Name()));
    }
    // There is one frame with its tick for the whole list, built on the default slot and passed on
    // as a rectangle.
    links.check = Shape(links.slots.front().button, "frame", Stretch(), theme::kYellow).Rectangle();
    Icon(links.check, "check", At(kTopRight, {-16, -16}, {36, 36}));
    // Rewinds the list on closing, so that it is at its start the next time it opens.
    dialog.close->onClick.Add([&list] { list.ScrollToStart(); });
    // `links` is moved from here, so anything that reads the slots has to come before.
    return dialog.panel->Object().Add<CountryMenu>(PopupTuning("countryMenu"), std::move(links));
}

void BuildProfile(SceneObject& area, SettingsField& field) {
    constexpr float kGearSize = 68.0F;
    // The plate stops 68 + 10 = 78 from the right, which leaves the gear its width and a gap of
    // 10.
    const ButtonParts profile = BuildNamePlate(area, kGearSize + 10);

    const ButtonParts gear =
        Button(area, "settings", Dock(kRight, {}, {kGearSize, kGearSize}), {.icon = "gear"});
    // The name plate and the gear do the same thing: both open the settings.
    for (const Ref<ui::Button>& button : {profile.button, gear.button}) {
        ClickSound(*button);
        button->onClick.Add([&field] { field.OpenSettings(); });
    }
}

}  // namespace

SettingsField& BuildSettings(SceneObject& profileArea, SceneObject& popups) {
    // Added to `popups` before the dialogs, so it lies beneath them.
    SceneObject& background = Dimmer(popups).Object();
    background.SetActive(false);
    // Braced initialisers run from left to right, so the settings are built before the countries,
    // and the country list lies on top when both are open.
    auto& field = profileArea.Add<SettingsField>(
        SettingsField::Links{BuildSettingsMenu(popups), BuildCountryMenu(popups), background});
    BuildProfile(profileArea, field);
    return field;
}

NameField& BuildNameEntry(SceneObject& parent) {
    // `NameField` goes on this root, which stays active; only the canvas below it is hidden.
    SceneObject& root = parent.AddChild("NameEntry");
    SceneObject& canvas = ScreenCanvas(root, "Canvas", theme::kHighlightOrder).Object();
    canvas.SetActive(false);
    Wallpaper(canvas);
    const DialogParts dialog = Dialog(canvas, "Dialog",
                                      {.title = "你的名字",
                                       .icon = "robot",
                                       .size = {480, 290},
                                       .closeName = "",
                                       .dimmed = false});
    // Taken from a freshly made `SettingsData`, so it is the built-in default and not the player's
    // saved name. The field and `NameField` get the same value.
    const std::string defaultName = SettingsSave::SettingsData{}.playerName;
    ui::InputField& field =
        TextField(dialog.body, "name", Band(kTop, -16, 60), defaultName, kLongestName);
    const ButtonParts ok = Button(dialog.body, "accept", Dock(kBottom, {}, {240, 80}),
                                  {.tone = Tone::Yellow, .icon = "check", .caption = "确定"});
    ClickSound(*ok.button);
    return root.Add<NameField>(defaultName, NameField::Links{ok.button, canvas, field});
}

}  // namespace overcoat
