#pragma once

#include <deque>

#include "platform/core/ref.h"

namespace overcoat {

class PaintUnit;

/// The drops of one stream that are in flight, newest first.
class UnitsList : public Referable {
public:
    static constexpr int kCapacity = 50;

    int Count() const { return static_cast<int>(_units.size()); }
    bool IsFull() const { return Count() >= kCapacity; }
    PaintUnit& GetUnit(int index) const { return *_units.at(static_cast<std::size_t>(index)); }

    void AddUnit(PaintUnit& unit);
    /// Takes the drop and every older one off the list, without pooling them.
    void RemoveUnit(const PaintUnit& unit);
    /// Hands the drop and every older one back to their shooter, oldest first.
    void RemoveUnitAndHighest(const PaintUnit& unit);
    void ReturnAll() { RemoveHighest(0); }

private:
    /// `Count()` for a drop that is not listed.
    int GetIndexOf(const PaintUnit& unit) const;
    void RemoveHighest(int index);

    std::deque<Ref<PaintUnit>> _units;
};

}  // namespace overcoat
