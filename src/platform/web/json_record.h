#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace overcoat {

/// A JSON value that has no parts. Numbers written without a fraction or an exponent are integers;
/// null, lists and objects read as `std::monostate`.
using JsonScalar = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

/// A JSON object from outside, read by field name. A field that is missing or of another kind gives
/// nothing, so no reply can make a reader throw.
class JsonRecord {
public:
    /// Nothing unless `text` is a JSON object.
    static std::optional<JsonRecord> Parse(std::string_view text);

    std::optional<std::string> Text(const std::string& key) const;
    std::optional<bool> Bool(const std::string& key) const;
    /// Any number that fits; a fraction is cut off.
    std::optional<int> Int(const std::string& key) const;
    std::optional<float> Float(const std::string& key) const;
    std::optional<JsonRecord> Record(const std::string& key) const;
    /// The texts or the objects of a list; its other elements are skipped.
    std::optional<std::vector<std::string>> Texts(const std::string& key) const;
    std::vector<JsonRecord> Records(const std::string& key) const;

    /// The field names, in the order written.
    std::vector<std::string> Keys() const;
    JsonScalar Scalar(const std::string& key) const;

private:
    struct Node;

    explicit JsonRecord(std::shared_ptr<const Node> node);

    std::shared_ptr<const Node> _node;
};

}  // namespace overcoat
