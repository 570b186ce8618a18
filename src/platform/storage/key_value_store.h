#pragma once

#include <string>
#include <string_view>

namespace overcoat {

/// Loose integers and texts that outlast the run. Every change is stored at once; the result of a
/// change says whether that worked. A key that holds the other kind of value reads as the fallback.
class KeyValueStore {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static bool SetInt(std::string_view key, int value);
    static bool SetString(std::string_view key, std::string_view value);
    static bool DeleteKey(std::string_view key);
};

}  // namespace overcoat
