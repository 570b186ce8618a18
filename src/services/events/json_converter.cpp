/*
 * Converts between JSON text and the value maps and text lists of the event client. Input that
 * cannot be parsed gives an empty optional instead of an exception.
 */
#include "services/events/json_converter.h"

#include <nlohmann/json.hpp>
#include <type_traits>

#include "platform/web/json_record.h"

namespace overcoat {
namespace {

using Json = nlohmann::ordered_json;

// Keeps non-ASCII characters as they are. Bytes that are not valid UTF-8 are replaced, where the
// library's default would throw.
std::string Dump(const Json& json) {
    return json.dump(2, ' ', false, Json::error_handler_t::replace);
}

// `std::monostate` has no JSON form of its own, so it is written as null. Returning `Json` for
// each type also gives `std::visit` the single return type it needs.
template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, std::monostate>) {
        return nullptr;
    } else {
        return value;
    }
}

}  // namespace

ValueMap JsonConverter::ToDictionary(const JsonRecord& record) {
    ValueMap values;
    for (const std::string& key : record.Keys()) {
        std::visit([&](const auto& value) { values.Set(key, value); }, record.Scalar(key));
    }
    return values;
}

std::optional<ValueMap> JsonConverter::ConvertJsonToDictionary(std::string_view json) {
    const auto record = JsonRecord::Parse(json);
    return record ? std::optional(ToDictionary(*record)) : std::nullopt;
}

std::string JsonConverter::ConvertDictionaryToJson(const ValueMap& values) {
    Json object = Json::object();
    for (const auto& [key, value] : values.Entries()) {
        object[key] = std::visit([](const auto& held) { return ToJson(held); }, value);
    }
    return Dump(object);
}

std::optional<std::vector<std::string>> JsonConverter::ConvertJsonToList(std::string_view json) {
    // Drops whatever lies inside a nested array or object, but keeps the emptied container, so
    // that each element holds its place: ["a", [1, 2]] gives "a" and an empty text.
    const auto keepShallow = [](int depth, Json::parse_event_t, Json&) { return depth <= 1; };
    // With exceptions turned off, a syntax error yields a discarded value, which is not an array
    // and so ends in `nullopt`.
    const Json list = Json::parse(json, keepShallow, false);
    if (!list.is_array()) {
        return std::nullopt;
    }
    std::vector<std::string> texts;
    for (const Json& element : list) {
        texts.push_back(element.is_string() ? element.get<std::string>() : std::string());
    }
    return texts;
}

std::string JsonConverter::ConvertListToJson(const std::vector<std::string>& texts) {
    return Dump(texts);
}

}  // namespace overcoat
