#pragma once

#include "platform/scene/component.h"

namespace overcoat {

class ITargetable;
class Turret;

/// Turns its object's -X towards the turret's target, and raises or droops the gun.
class TurretRotator : public Component {
public:
    /// `upTransform` tilts about its own Z axis.
    explicit TurretRotator(Ref<SceneObject> upTransform) : _upTransform(std::move(upTransform)) {}

    void Init(Turret& turret);

    /// Raises the gun; it follows nothing until it is fully up.
    void Activate();
    void Deactivate();
    void ForceActivate();
    void ForceDeactivate();

    void ActivateFollow();
    void DeactivateFollow();
    /// Holds still without forgetting the target, or goes on following it.
    void Pause(bool pause) { _isActiveFollow = !pause; }

private:
    enum class Tilt { Up, Rising, Drooping, Down };

    void OnFrame() override;
    void TurnToTarget();
    void StartTilt(Tilt tilt);
    void StepTilt(float endAngle, Tilt end);
    void SetAngle(float degrees);

    Ref<SceneObject> _upTransform;
    Ref<Turret> _turret;
    Ref<ITargetable> _target;
    Tilt _tilt = Tilt::Down;
    float _angle = 0.0F;
    float _startAngle = 0.0F;
    float _time = 0.0F;  ///< Progress of the tilt in 0..1.
    bool _isActiveFollow = false;
};

}  // namespace overcoat
