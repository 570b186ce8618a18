#pragma once

#include <string>
#include <vector>

#include "characters/model/random_player_info.h"
#include "foundation/objects/singleton.h"

namespace overcoat {

/// Makes up identities for bots.
class RandomNameAndCountryPicker : public MonoSingleton<RandomNameAndCountryPicker> {
public:
    /// Reads the names, one a line, from `assets/TextFiles/names.txt`.
    RandomNameAndCountryPicker();

    RandomPlayerInfo GetRandomPlayerInfo() const;

private:
    std::vector<std::string> _names;
};

}  // namespace overcoat
