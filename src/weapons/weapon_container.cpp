#include "weapons/weapon_container.h"

#include "weapons/weapon.h"

namespace overcoat {

Weapon& WeaponContainer::EnableWeapon(WeaponType type) {
    Weapon& weapon = *_weapons.at(static_cast<std::size_t>(type));
    DisableWeapon();
    _currentWeapon = weapon;
    weapon.Init();
    weapon.Object().SetActive(true);
    return weapon;
}

void WeaponContainer::DisableWeapon() {
    if (!_currentWeapon) {
        return;
    }
    // Its projectiles and its place with the aim stick must not outlast it.
    if (_currentWeapon->IsActivated()) {
        _currentWeapon->DeactivateWeapon();
    }
    _currentWeapon->DestroyBulletPool();
    _currentWeapon->Object().SetActive(false);
    _currentWeapon = nullptr;
}

}  // namespace overcoat
