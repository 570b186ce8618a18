#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace overcoat {

/// Cups that burst from this object, stop, and fly to the small track panel. Each child is one cup,
/// with a "Shine" and a "Trail" below it.
class CupParticles : public Component {
public:
    /// `shineSpeed` is in the shine's units a physics step.
    CupParticles(Ref<SceneObject> moveTo, float shineSpeed)
        : _moveTo(std::move(moveTo)), _shineSpeed(shineSpeed) {}

    /// The burst follows after a moment.
    void Shoot();
    /// Ends a shot at once, without its arrival.
    void Recall();

    /// Once for each shot, when its first cup arrives.
    Event<> onCoinFinishFly;

private:
    struct CupPhysic {
        Ref<SceneObject> icon;
        Ref<SceneObject> shine;
        Ref<SceneObject> trail;
        Vec3 defaultScale;
        Vec3 direction;
        float randomRotation = 0.0F;

        float tweenTime = 0.0F;
        float speed = 0.0F;
        float lerpTime = 0.0F;  ///< It arrives at 1.
        bool isGoSmall = false;
        Vec3 startLerpPosition;
        Quat startLerpRotation;
    };

    void OnAttach() override;
    void OnPhysicsStep() override;
    void ShootDelay();
    void Burst(CupPhysic& cup) const;
    void Fly(CupPhysic& cup);
    void Vanish(CupPhysic& cup);

    Ref<SceneObject> _moveTo;
    float _shineSpeed;
    std::vector<CupPhysic> _cupPhysics;
    float _pitch = 1.0F;
    bool _isFinishActionInvoked = false;
    bool _isFlying = false;
};

}  // namespace overcoat
