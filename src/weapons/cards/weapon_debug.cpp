/*
 * Ties two debug drop-downs and a pair of toggles to `WeaponManager`. The constructors fill the
 * lists and attach the handlers, which write each choice straight to the manager. `OnEnable` goes
 * the other way and brings the controls in line with the manager's present state. The panels keep
 * no choice of their own.
 */
#include "weapons/cards/weapon_debug.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/ui/controls/dropdown.h"
#include "platform/ui/controls/toggle.h"
#include "weapons/cards/weapon_manager.h"

namespace overcoat {
namespace {

// The position here is the drop-down's option index, in both directions: `ListGuns` turns an index
// into a type and `ShowGun` a type into an index.
constexpr std::array kEntries{WeaponType::Pistol,         WeaponType::MachineGun,
                              WeaponType::SniperRifle,    WeaponType::Bazooka,
                              WeaponType::Bloblobber,     WeaponType::GrenadeGun,
                              WeaponType::AutomaticRifle, WeaponType::ShotGun};

void ListGuns(ui::Dropdown& dropDown, void (*choose)(WeaponType)) {
    std::vector<std::string> names;
    for (const WeaponType type : kEntries) {
        names.emplace_back(NameOf(type));
    }
    dropDown.SetOptions(std::move(names));
    dropDown.onValueChanged.Add([choose](int index) { choose(kEntries.at(index)); });
}

void ShowGun(ui::Dropdown& dropDown, WeaponType type) {
    // A type that is not listed leaves the drop-down as it was.
    if (const auto* entry = std::ranges::find(kEntries, type); entry != kEntries.end()) {
        dropDown.SetValue(static_cast<int>(entry - kEntries.begin()));
    }
}

}  // namespace

PlayerWeaponDebug::PlayerWeaponDebug(ui::Dropdown& dropDown) : _dropDown(dropDown) {
    ListGuns(dropDown, WeaponManager::SetPlayerWeapon);
}

void PlayerWeaponDebug::OnEnable() {
    ShowGun(*_dropDown, WeaponManager::PlayerWeapon());
}

BotWeaponDebug::BotWeaponDebug(Links links) : _links(std::move(links)) {
    ListGuns(*_links.dropDown,
             [](WeaponType type) { WeaponManager::Debug().debugBotWeapon = type; });
    _links.enableOneToggle->onValueChanged.Add(*this, [this](bool isOn) { SetOneToggle(isOn); });
    _links.enableAllToggle->onValueChanged.Add(*this, [this](bool isOn) { SetAllToggle(isOn); });
}

void BotWeaponDebug::OnEnable() {
    // A copy, so that handlers writing to `Debug()` while the controls are being set cannot change
    // the values still to be shown.
    const WeaponManager::BotOverride forced = WeaponManager::Debug();
    ShowGun(*_links.dropDown, forced.debugBotWeapon);
    _links.enableOneToggle->SetOn(forced.useBotDebugWeapon);
    _links.enableAllToggle->SetOn(forced.useRandomBotWeapon);
}

void BotWeaponDebug::SetOneToggle(bool isOn) {
    if (isOn) {
        // The other flag is not written here: it is cleared by the other toggle's own handler.
        // That handler gets false and so does not switch this toggle in turn, which keeps the two
        // from calling each other endlessly.
        _links.enableAllToggle->SetOn(false);
    }
    WeaponManager::Debug().useBotDebugWeapon = isOn;
}

void BotWeaponDebug::SetAllToggle(bool isOn) {
    if (isOn) {
        _links.enableOneToggle->SetOn(false);
    }
    WeaponManager::Debug().useRandomBotWeapon = isOn;
}

}  // namespace overcoat
