/*
 * Keeps drops in a deque with the newest at the front, so a higher index means an older drop and
 * both removals cut off the tail. For a drop that is not listed, they remove nothing.
 */
#include "paint/stream/units_list.h"

#include <algorithm>

#include "paint/stream/paint_unit.h"
#include "paint/stream/pour_shooter.h"

namespace overcoat {

void UnitsList::AddUnit(PaintUnit& unit) {
    _units.emplace_front(unit);
}

void UnitsList::RemoveUnit(const PaintUnit& unit) {
    _units.erase(_units.begin() + GetIndexOf(unit), _units.end());
}

void UnitsList::RemoveUnitAndHighest(const PaintUnit& unit) {
    RemoveHighest(GetIndexOf(unit));
}

int UnitsList::GetIndexOf(const PaintUnit& unit) const {
    return static_cast<int>(std::find(_units.begin(), _units.end(), &unit) - _units.begin());
}

void UnitsList::RemoveHighest(int index) {
    while (Count() > index) {
        PaintUnit& oldest = *_units.back();
        // Popped before the shooter is called, so the list no longer holds the drop if that call
        // comes back to it.
        _units.pop_back();
        oldest.PourShooter().ReturnPaintUnit(oldest);
    }
}

}  // namespace overcoat
