#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace overcoat {

class IWeaponInputHandler;
class MorvJoystick;

/// Turns the fight stick's state into the start, the frames and the end of a drag, for the
/// player's activated weapon. While no weapon listens the drag is frozen, so a release during a
/// dive arrives when the dive ends.
class WeaponInputSystem : public Component {
public:
    explicit WeaponInputSystem(Ref<MorvJoystick> fightJoystick)
        : _fightJoystick(std::move(fightJoystick)) {}

    /// Throws when the scene has none.
    static WeaponInputSystem& Current();
    /// Both do nothing when the scene has no input system. A handler is listed at most once.
    static void AddHandler(IWeaponInputHandler& handler);
    static void RemoveHandler(IWeaponInputHandler& handler);

    /// Drops a frozen drag, whose release would otherwise fire the next match's weapon.
    void ForgetDrag() { _isDrag = false; }

private:
    void OnAttach() override;
    void OnFrame() override;

    Ref<MorvJoystick> _fightJoystick;
    std::vector<Ref<IWeaponInputHandler>> _handlers;
    bool _isDrag = false;
};

}  // namespace overcoat
