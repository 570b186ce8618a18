#pragma once

#include <string>

#include "services/remote/value_map.h"

namespace overcoat {

/// A match, as events describe it.
struct YLevel {
    int levelIndex = 0;
    int levelCount = 0;
    int levelLoop = 0;
    std::string levelName;
    std::string weaponName;

    /// The match that started last in this run.
    static YLevel& Current();

    /// The four values that name the match, followed by `more`.
    ValueMap With(const ValueMap& more = {}) const;
    ValueMap WithWeapon() const { return With({{"weapon_name", weaponName}}); }
};

}  // namespace overcoat
