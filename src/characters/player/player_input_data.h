#pragma once

#include "platform/scene/component.h"

namespace overcoat {

class MorvButton;
class MorvJoystick;

/// The match's control panel, as the player's character reads it.
class PlayerInputData : public Component {
public:
    struct Links {
        Ref<MorvJoystick> moveJoystick;
        Ref<MorvJoystick> rotateJoystick;
        Ref<MorvButton> swimButton;
        Ref<SceneObject> moveHint;
        Ref<SceneObject> rotateHint;
        Ref<SceneObject> swimHint;
    };

    explicit PlayerInputData(const Links& links) : _links(links) {}

    /// The sticks' directions over the ground, of length 1 or 0: up on the screen is -X and right
    /// is +Z.
    Vec3 MoveDirection() const;
    Vec3 RotateDirection() const;

    bool IsMove() const;
    bool IsRotate() const;
    bool IsSwim() const;

    /// Leaves the panel hidden.
    void Init();
    void EnabaleInput();
    /// Also forgets the tap action.
    void DisableInput();
    /// Lets go of every control.
    void ToDefault();
    /// Sets what a tap on the aim stick does.
    void OnClickFight(Action action);

    /// A hint that is on shows while its control is idle.
    void EnableMoveHint(bool enable);
    void EnableRotateHint(bool enable);
    void EnableSwimHint(bool enable);

private:
    void OnFrame() override;

    Links _links;
    bool _isMoveHintEnable = false;
    bool _isRotateHintEnable = false;
    bool _isSwimHintEnable = false;
};

}  // namespace overcoat
