#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/remote/value_map.h"

namespace overcoat {

class JsonRecord;

/// The event client's JSON, written with an indentation of two spaces.
class JsonConverter {
public:
    static ValueMap ToDictionary(const JsonRecord& record);
    /// Nothing unless `json` is an object.
    static std::optional<ValueMap> ConvertJsonToDictionary(std::string_view json);
    static std::string ConvertDictionaryToJson(const ValueMap& values);

    /// Nothing unless `json` is an array. An element that is no text becomes an empty one.
    static std::optional<std::vector<std::string>> ConvertJsonToList(std::string_view json);
    static std::string ConvertListToJson(const std::vector<std::string>& texts);
};

}  // namespace overcoat
