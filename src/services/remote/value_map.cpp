/*
 * Keeps the entries in a vector and finds keys by a linear search, which preserves their order and
 * suits small maps.
 */
#include "services/remote/value_map.h"

#include <algorithm>

namespace overcoat {

bool ValueMap::Has(std::string_view key) const {
    return std::ranges::find(_entries, key, &Entry::first) != _entries.end();
}

QZValue ValueMap::Get(std::string_view key) const {
    const auto entry = std::ranges::find(_entries, key, &Entry::first);
    return entry != _entries.end() ? entry->second : QZValue();
}

void ValueMap::Set(std::string_view key, QZValue value) {
    const auto entry = std::ranges::find(_entries, key, &Entry::first);
    if (entry != _entries.end()) {
        entry->second = std::move(value);
    } else {
        _entries.emplace_back(key, std::move(value));
    }
}

// Merging b=3, c=4 into a=1, b=2 gives a=1, b=3, c=4.
void ValueMap::Merge(const ValueMap& other) {
    for (const auto& [key, value] : other._entries) {
        Set(key, value);
    }
}

void ValueMap::Remove(std::string_view key) {
    // Erases every match, so a key repeated in the initializer list goes completely.
    std::erase_if(_entries, [key](const Entry& entry) { return entry.first == key; });
}

}  // namespace overcoat
