#include "platform/core/build_facts.h"

namespace overcoat {

std::string_view BuildFacts::Version() {
    return OVERCOAT_VERSION;
}

std::string_view BuildFacts::AssetsFolder() {
    return OVERCOAT_ASSETS_FOLDER;
}

}  // namespace overcoat
