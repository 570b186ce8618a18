#pragma once

#include <vector>

#include "platform/scene/scene.h"

namespace overcoat {

class IPourShooter;
class PaintUnit;

/// The fixed stock of drops of one shooter.
class PaintPool {
public:
    /// The template's top object carries a `PaintUnit`.
    PaintPool(ObjectTemplate paintUnitObject, int amount)
        : _paintUnitObject(std::move(paintUnitObject)), _amount(amount) {}

    /// `parent` must stand still.
    void GeneratePaint(IPourShooter& pourShooter, SceneObject& parent);
    /// Null while every drop is in flight.
    PaintUnit* RequestPaint();
    /// Does nothing for a drop that is not flying.
    void ReturnPaint(PaintUnit& unit);
    /// The objects of the idle drops, the next to fly first.
    std::vector<Ref<SceneObject>> GetPaintTransforms() const;

private:
    ObjectTemplate _paintUnitObject;
    int _amount;
    std::vector<Ref<PaintUnit>> _paintUnits;
};

}  // namespace overcoat
