#include "platform/core/build_facts.h"

#include <cstdlib>

namespace overcoat {

std::string_view BuildFacts::Version() {
    return OVERCOAT_VERSION;
}

std::string_view BuildFacts::AssetsFolder() {
    const char* chosen = std::getenv("OVERCOAT_ASSETS");
    return chosen != nullptr ? chosen : OVERCOAT_ASSETS_FOLDER;
}

}  // namespace overcoat
