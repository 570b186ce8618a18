/*
 * Parses a JSON object and answers typed questions about its fields. `Parse` wraps the object in a
 * `Node`, which copies of the record share and nobody changes. `Text`, `Bool`, `Int` and `Float`
 * go through `Scalar`, which sorts a field into one of the variant's kinds, and then take the kind
 * they want. `Record` and `Records` copy the nested object into a node of its own, so it stays
 * valid after the outer record is gone.
 */
#include "platform/web/json_record.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace overcoat {
namespace {

using Json = nlohmann::ordered_json;

/// Deeper values are dropped while parsing: copying one would exhaust the stack.
constexpr int kMaxDepth = 16;

template <typename T>
std::optional<T> Take(const JsonScalar& value) {
    const T* held = std::get_if<T>(&value);
    return held != nullptr ? std::optional(*held) : std::nullopt;
}

// Anything but a number becomes NaN, which fails the comparison like a value out of range does.
// The check has to come before the cast, which is undefined for a value that does not fit. As
// `int`, 3.9 gives 3 and 3000000000 gives nothing.
template <typename T>
std::optional<T> TakeNumber(const JsonScalar& value) {
    const auto integer = Take<std::int64_t>(value);
    const double number =
        integer ? static_cast<double>(*integer) : Take<double>(value).value_or(std::nan(""));
    if (std::abs(number) <= static_cast<double>(std::numeric_limits<T>::max())) {
        return static_cast<T>(number);
    }
    return std::nullopt;
}

}  // namespace

// `object` always holds a JSON object: the callers of `Wrap` check that first, and `Field` and
// `Keys` rely on it.
struct JsonRecord::Node {
    Json object;

    const Json& Field(const std::string& key) const {
        // Static because `Field` returns a reference, which must outlive the call. Its value is
        // null, so a missing field reads just like one written as null.
        static const Json kMissing;
        const auto found = object.find(key);
        return found != object.end() ? *found : kMissing;
    }

    static JsonRecord Wrap(const Json& object) {
        return JsonRecord(std::make_shared<const Node>(object));
    }
};

JsonRecord::JsonRecord(std::shared_ptr<const Node> node) : _node(std::move(node)) {}

std::optional<JsonRecord> JsonRecord::Parse(std::string_view text) {
    const auto keepShallow = [](int depth, Json::parse_event_t, Json&) {
        return depth <= kMaxDepth;
    };
    // The last argument turns exceptions off: broken text gives a discarded value, which is no
    // object and so ends as nothing.
    const Json parsed = Json::parse(text, keepShallow, false);
    return parsed.is_object() ? std::optional(Node::Wrap(parsed)) : std::nullopt;
}

std::optional<std::string> JsonRecord::Text(const std::string& key) const {
    return Take<std::string>(Scalar(key));
}

std::optional<bool> JsonRecord::Bool(const std::string& key) const {
    return Take<bool>(Scalar(key));
}

std::optional<int> JsonRecord::Int(const std::string& key) const {
    return TakeNumber<int>(Scalar(key));
}

std::optional<float> JsonRecord::Float(const std::string& key) const {
    return TakeNumber<float>(Scalar(key));
}

std::optional<JsonRecord> JsonRecord::Record(const std::string& key) const {
    const Json& field = _node->Field(key);
    return field.is_object() ? std::optional(Node::Wrap(field)) : std::nullopt;
}

std::optional<std::vector<std::string>> JsonRecord::Texts(const std::string& key) const {
    const Json& list = _node->Field(key);
    // No list gives nothing, while a list without texts gives an empty vector. `Records` gives an
    // empty vector in both cases.
    if (!list.is_array()) {
        return std::nullopt;
    }
    std::vector<std::string> texts;
    for (const Json& element : list) {
        if (element.is_string()) {
            texts.push_back(element.get<std::string>());
        }
    }
    return texts;
}

std::vector<JsonRecord> JsonRecord::Records(const std::string& key) const {
    const Json& list = _node->Field(key);
    std::vector<JsonRecord> records;
    for (const Json& element : list) {
        // Iterating over an object visits its field values, so without the list check the objects
        // inside a plain object would be taken for list elements.
        if (list.is_array() && element.is_object()) {
            records.push_back(Node::Wrap(element));
        }
    }
    return records;
}

std::vector<std::string> JsonRecord::Keys() const {
    std::vector<std::string> keys;
    for (const auto& field : _node->object.items()) {
        keys.push_back(field.key());
    }
    return keys;
}

JsonScalar JsonRecord::Scalar(const std::string& key) const {
    const Json& field = _node->Field(key);
    if (field.is_boolean()) {
        return field.get<bool>();
    }
    if (field.is_number_integer()) {
        return field.get<std::int64_t>();
    }
    if (field.is_number_float()) {
        return field.get<double>();
    }
    if (field.is_string()) {
        return field.get<std::string>();
    }
    return {};
}

}  // namespace overcoat
