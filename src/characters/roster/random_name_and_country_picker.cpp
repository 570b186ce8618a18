/*
 * Reads the list of names once, at construction, and then pairs a random name with a random flag
 * on request; the country is spelled from the flag's own name, so the two agree.
 */
#include "characters/roster/random_name_and_country_picker.h"

#include <sstream>

#include "platform/content/content.h"
#include "platform/math/random.h"
#include "platform/ui/sprite.h"
#include "progression/settings/flag_manager.h"

namespace overcoat {

namespace {

constexpr const char* kNamesFile = "TextFiles/names.txt";

/// The Latin letters of a flag's name, with a capital first.
std::string CountryOf(std::string flagName) {
    // Digits, spaces and signs go, so "new_zealand 2" ends as "Newzealand".
    std::erase_if(flagName, [](char letter) {
        return !(letter >= 'a' && letter <= 'z') && !(letter >= 'A' && letter <= 'Z');
    });
    if (!flagName.empty()) {
        // Only Latin letters are left here, so toupper never gets a negative char.
        flagName.front() = static_cast<char>(std::toupper(flagName.front()));
    }
    return flagName;
}

}  // namespace

RandomNameAndCountryPicker::RandomNameAndCountryPicker() {
    std::istringstream lines(Content::ReadText(kNamesFile));
    for (std::string name; std::getline(lines, name);) {
        if (!name.empty()) {
            _names.push_back(name);
        }
    }
    // GetRandomPlayerInfo picks from this list without testing whether it is empty.
    if (_names.empty()) {
        throw ContentError(std::string(kNamesFile) + " must hold a name");
    }
}

RandomPlayerInfo RandomNameAndCountryPicker::GetRandomPlayerInfo() const {
    const ui::SpriteRef flag = FlagManager::GetRandomFlag();
    return {.playerName = Random::Pick(_names),
            .countryName = flag ? CountryOf(flag->Name()) : "",
            .countrySprite = flag};
}

}  // namespace overcoat
