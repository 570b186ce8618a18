/*
 * Polls the fight stick once a frame and passes changes in its state to the listed handlers.
 * Comparing this frame's state with the last one yields the start and end of a drag. The component
 * registers itself in a singleton slot on attaching, and the static methods reach the list through
 * it.
 */
#include "weapons/input/weapon_input_system.h"

#include <algorithm>
#include <stdexcept>

#include "characters/controls/morv_joystick.h"
#include "foundation/objects/singleton.h"
#include "weapons/input/weapon_input_handler.h"

namespace overcoat {

WeaponInputSystem& WeaponInputSystem::Current() {
    const Ref<WeaponInputSystem>& current = SingletonSlot<WeaponInputSystem>::Get();
    if (!current) {
        throw std::logic_error("Weapon Input System is not initialized!");
    }
    return *current;
}

void WeaponInputSystem::AddHandler(IWeaponInputHandler& handler) {
    // Checked first because Current throws when the slot is empty.
    if (!SingletonSlot<WeaponInputSystem>::Get()) {
        return;
    }
    auto& handlers = Current()._handlers;
    if (std::find(handlers.begin(), handlers.end(), &handler) == handlers.end()) {
        handlers.emplace_back(handler);
    }
}

void WeaponInputSystem::RemoveHandler(IWeaponInputHandler& handler) {
    if (SingletonSlot<WeaponInputSystem>::Get()) {
        std::erase(Current()._handlers, &handler);
    }
}

void WeaponInputSystem::OnAttach() {
    SingletonSlot<WeaponInputSystem>::Get() = this;
}

void WeaponInputSystem::OnFrame() {
    if (_handlers.empty()) {
        return;
    }
    const bool wasDrag = _isDrag;
    // Read once per frame, so all handlers see the same start or end.
    _isDrag = _fightJoystick->IsMove();
    // A shot can end the match, and with it its own handler's place in the list.
    const auto handlers = _handlers;
    // On the first frame of a drag a handler gets OnStartDrag and then OnDrag; on the release
    // frame it gets OnStopDrag alone.
    for (const Ref<IWeaponInputHandler>& handler : handlers) {
        if (_isDrag && !wasDrag) {
            handler->OnStartDrag();
        }
        if (_isDrag) {
            handler->OnDrag(_fightJoystick->Movement());
        } else if (wasDrag) {
            handler->OnStopDrag();
        }
    }
}

}  // namespace overcoat
