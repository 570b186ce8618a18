/*
 * Binds a weapon to its owner and to whatever drives it, and gates its frame step. `BindOwner`
 * leaves a player's weapon with an input handler and no AI, and a bot's weapon with no input
 * handler, so the other methods test these pointers before use. `OnFrame` passes control to the
 * concrete weapon only while it is activated.
 */
#include "weapons/weapon.h"

#include <fmt/format.h>

#include <stdexcept>

#include "characters/bot/bot.h"
#include "characters/look/character_ik.h"
#include "weapons/ai/weapon_ai.h"
#include "weapons/input/weapon_input_handler.h"
#include "weapons/input/weapon_input_system.h"
#include "weapons/weapon_rotator.h"

namespace overcoat {

Weapon::Weapon(WeaponType type, Parts parts) : _type(type), _parts(std::move(parts)) {}

// Defined here because the input handler and the AI are only declared in the header, and
// destroying them needs their full types.
Weapon::~Weapon() = default;

void Weapon::Init() {
    if (!_isInitialized) {
        // Set before `OnInit`, so a nested call does nothing.
        _isInitialized = true;
        OnInit();
    }
}

void Weapon::BindOwner(Character& owner) {
    if (_inputHandler) {
        // The old handler must let go of its input before it is replaced below.
        _inputHandler->Disable();
    }
    if (owner.IsPlayer()) {
        WeaponInputSystem::Current().ForgetDrag();
    }
    // Stored before the factories run, so that they can already use `Owner()`.
    _owner = owner;
    _inputHandler = owner.IsPlayer() ? MakeInputHandler() : nullptr;
    // The cast to a reference throws `std::bad_cast` if a character that is not the player is no
    // `Bot` either.
    _weaponAI = owner.IsPlayer() ? nullptr : MakeAI(dynamic_cast<Bot&>(owner));
}

void Weapon::SetOwner(Character& owner) {
    TakeInHand(owner);
    _parts.rotator->SetOwner(owner);
}

void Weapon::TakeInHand(Character& owner) {
    BindOwner(owner);
    owner.GetIK().SetHandsIK(_parts.leftHand, _parts.rightHand);
    owner.GetIK().EnableIK();
}

void Weapon::SetStats(const IWeaponStats& stats) {
    if (stats.kind != _type) {
        // Thrown before the assignment, so a refused call leaves the old damage in place.
        throw std::invalid_argument(
            fmt::format("A {} cannot take the stats of a {}", NameOf(_type), NameOf(stats.kind)));
    }
    _damage = stats.damage;
}

void Weapon::ActivateWeapon() {
    if (_inputHandler) {
        _inputHandler->Enable();
    }
    _isActivated = true;
}

void Weapon::DeactivateWeapon() {
    if (_inputHandler) {
        _inputHandler->Disable();
    }
    _isActivated = false;
}

void Weapon::ShowGun() {
    Object().SetUniformScale(1.0F);
}

void Weapon::HideGun() {
    // Scaling to nothing hides the gun but leaves its object switched on, unlike putting it away
    // through the container.
    Object().SetUniformScale(0.0F);
}

WeaponAI& Weapon::GetWeaponAI() const {
    if (!_weaponAI) {
        throw std::logic_error(fmt::format("This {} has no AI", NameOf(_type)));
    }
    return *_weaponAI;
}

void Weapon::SetLastHit(ITargetable* target) {
    _lastHit = target;
}

bool Weapon::IsPlayerOwned() const {
    return _owner->IsPlayer();
}

const Bot& Weapon::OwningBot() const {
    return dynamic_cast<const Bot&>(*_owner);
}

void Weapon::UpdateAI() {
    if (_weaponAI) {
        _weaponAI->UpdateAI();
    }
}

void Weapon::OnFrame() {
    if (_isActivated) {
        OnActiveFrame();
    }
}

}  // namespace overcoat
