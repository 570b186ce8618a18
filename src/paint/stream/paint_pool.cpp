/*
 * Keeps a shooter's idle drops in a list that is used as a stack: requests take from the back and
 * returns add there.
 */
#include "paint/stream/paint_pool.h"

#include "paint/stream/paint_unit.h"

namespace overcoat {

void PaintPool::GeneratePaint(IPourShooter& pourShooter, SceneObject& parent) {
    for (int made = 0; made < _amount; ++made) {
        auto& unit = Scene::Instantiate(_paintUnitObject, parent).Get<PaintUnit>();
        unit.Init(pourShooter);
        // Init leaves the unit disabled, and ReturnPaint would skip it, so it is added directly.
        _paintUnits.emplace_back(unit);
    }
}

PaintUnit* PaintPool::RequestPaint() {
    if (_paintUnits.empty()) {
        return nullptr;
    }
    PaintUnit& unit = *_paintUnits.back();
    _paintUnits.pop_back();
    return &unit;
}

void PaintPool::ReturnPaint(PaintUnit& unit) {
    // StopThrow clears the flying state, so a second return of the same drop can't list it twice.
    if (unit.IsFlying()) {
        unit.StopThrow();
        _paintUnits.emplace_back(unit);
    }
}

std::vector<Ref<SceneObject>> PaintPool::GetPaintTransforms() const {
    std::vector<Ref<SceneObject>> objects;
    for (auto unit = _paintUnits.rbegin(); unit != _paintUnits.rend(); ++unit) {
        objects.emplace_back((*unit)->Object());
    }
    return objects;
}

}  // namespace overcoat
