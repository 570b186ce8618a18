#pragma once

#include <string_view>

namespace overcoat {

/// What the build system knows about the program.
struct BuildFacts {
    static std::string_view Version();
    /// The folder that `OVERCOAT_ASSETS` names; or else the installed assets beside the program,
    /// where the install put them; or else the `assets/` of the source tree.
    static std::string_view AssetsFolder();
};

}  // namespace overcoat
