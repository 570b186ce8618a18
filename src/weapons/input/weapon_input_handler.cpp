/*
 * Adds a handler to the scene's input system or takes it out, so it hears the stick only in
 * between.
 */
#include "weapons/input/weapon_input_handler.h"

#include "weapons/input/weapon_input_system.h"

namespace overcoat {

void IWeaponInputHandler::Enable() {
    WeaponInputSystem::AddHandler(*this);
}

void IWeaponInputHandler::Disable() {
    WeaponInputSystem::RemoveHandler(*this);
}

}  // namespace overcoat
