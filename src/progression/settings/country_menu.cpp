/*
 * Keeps one chosen country and marks it by moving a single check from flag to flag. A tap changes
 * only the choice held here; CloseMenu passes it to GameSettings. Initialize has to run first, as
 * it fills the dictionary that Select searches.
 */
#include "progression/settings/country_menu.h"

#include <stdexcept>

#include "match/settings/game_settings.h"
#include "platform/ui/controls/button.h"

namespace overcoat {

void CountryMenu::Initialize() {
    for (const FlagSlot& slot : _links.slots) {
        if (!_slotsDictionary.emplace(slot.countryCode, slot.button->Object()).second) {
            throw std::invalid_argument("Two slots for the country " + slot.countryCode);
        }
        slot.button->onClick.Add(*this, [this, code = slot.countryCode] { Select(code); });
    }
}

void CountryMenu::OpenMenu() {
    if (SceneObject* slot = Select(GameSettings::CountryCode())) {
        // Makes the stored country's flag the first of its siblings.
        slot->SetSiblingIndex(0);
    }
    StartOpening();
}

void CountryMenu::CloseMenu() {
    // OpenMenu has already set the choice, so closing without a tap passes the same code back.
    GameSettings::SetCountryCode(_currentCountry, true);
    StartClosing();
}

SceneObject* CountryMenu::Select(const std::string& countryCode) {
    _currentCountry = countryCode;
    const auto found = _slotsDictionary.find(countryCode);
    SceneObject* slot = found != _slotsDictionary.end() ? found->second.Get() : nullptr;
    SceneObject& check = _links.check->Object();
    // A code without a slot is still kept as the choice; the check is hidden so that it does not
    // stay on another flag.
    check.SetActive(slot != nullptr);
    if (slot != nullptr) {
        check.SetParent(slot, Keep::LocalPose);
    }
    return slot;
}

}  // namespace overcoat
