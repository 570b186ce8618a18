#pragma once

#include <array>
#include <cstddef>

namespace overcoat {

/// Four counters of adverts watched, each with a maximum, kept in the key-value store.
class ADRecord {
public:
    void Save() const;
    void Load();

    /// Whether the counter has reached its maximum.
    bool Check(std::size_t index) const { return _adTimes.at(index) >= kAdTimesMax.at(index); }
    void Reset(std::size_t index) { _adTimes.at(index) = 0; }
    void Add(std::size_t index) { ++_adTimes.at(index); }

private:
    static constexpr std::array kAdTimesMax = {1, 2, 3, 4};

    std::array<int, kAdTimesMax.size()> _adTimes{};
};

}  // namespace overcoat
