#pragma once

namespace overcoat {

/// The pair of skins that a character wears.
struct CharacterSkinID {
    int bodySkinID = 0;
    int headSkinID = 0;  ///< 0 for a bare head.

    bool operator==(const CharacterSkinID&) const = default;
};

}  // namespace overcoat
