#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace overcoat {

/// A value of an event or of a stored record. `std::monostate` stands for any other kind.
using QZValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string>;

/// Named values in the order added.
class ValueMap {
public:
    using Entry = std::pair<std::string, QZValue>;

    ValueMap() = default;
    ValueMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    const std::vector<Entry>& Entries() const { return _entries; }
    bool Has(std::string_view key) const;
    /// `std::monostate` when the key is missing.
    QZValue Get(std::string_view key) const;
    /// A key that is there keeps its place.
    void Set(std::string_view key, QZValue value);
    /// Sets each of `other`'s values.
    void Merge(const ValueMap& other);
    void Remove(std::string_view key);

    bool operator==(const ValueMap&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace overcoat
