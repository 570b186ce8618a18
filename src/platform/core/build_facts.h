#pragma once

#include <string_view>

namespace overcoat {

/// What the build system knows about the program.
struct BuildFacts {
    static std::string_view Version();
    /// The `assets/` folder of the source tree that the program was built from.
    static std::string_view AssetsFolder();
};

}  // namespace overcoat
