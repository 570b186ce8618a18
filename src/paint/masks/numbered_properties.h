#pragma once

#include <string>
#include <vector>

#include "platform/render/material/property_block.h"

namespace overcoat {

/// The properties that feed a shader's uniform array: "_Radius1", "_Radius2" and so on.
inline std::vector<PropertyId> NumberedProperties(const std::string& prefix, std::size_t count) {
    std::vector<PropertyId> ids;
    for (std::size_t number = 1; number <= count; ++number) {
        ids.emplace_back(prefix + std::to_string(number));
    }
    return ids;
}

}  // namespace overcoat
