#pragma once

#include "platform/scene/component.h"

namespace overcoat {

class Turret;

/// The paint in a turret's tank, shown by the renderer on the same object.
class TurretFill : public Component {
public:
    static constexpr float kFull = 100.0F;

    void Init(Turret& turret);

    /// Switches the turret on once there is enough.
    void AddPaint(float amount);
    /// Switches the turret off when nothing is left.
    void RemovePaint(float amount);
    void EmptyPaint() { RemovePaint(kFull); }
    /// These two switch nothing.
    void SetFull() { SetAmount(kFull); }
    void SetZero() { SetAmount(0.0F); }

    float Amount() const { return _fillAmount; }
    bool IsFull() const { return _fillAmount == kFull; }

private:
    void SetAmount(float amount);

    Ref<Turret> _turret;
    float _fillAmount = 0.0F;
};

}  // namespace overcoat
