#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "services/remote/value_map.h"

namespace overcoat {

/// Save files of named values: a version byte, a count, and for each value a tag, its key and
/// itself.
class CryptData {
public:
    /// True only when `Load` would succeed.
    static bool ExistsSave(std::string_view name);
    /// Nothing when the file is missing or does not read whole.
    static std::optional<ValueMap> Load(std::string_view name);
    /// Stores the doubles, bools, texts and 32-bit integers of `values`, and leaves the rest out.
    static void Save(const ValueMap& values, std::string_view name, std::uint8_t version = 1);
    /// Throws when there is no file.
    static std::uint8_t GetVersionOfSave(std::string_view name);
    static void ClearSave(std::string_view name);
};

}  // namespace overcoat
