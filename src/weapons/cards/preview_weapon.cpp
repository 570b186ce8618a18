/*
 * Swaps menu guns by deactivating one preview's object and activating another's, which sets off
 * the kick in `OnEnable`. The map must hold a pistol, as the constructor and the fallback fetch it
 * with `at`.
 */
#include "weapons/cards/preview_weapon.h"

namespace overcoat {

void PreviewWeapon::OnEnable() {
    if (_kick) {
        _kick->AnimateShoot();
    }
}

PreviewWeaponContainer::PreviewWeaponContainer(Previews previews)
    : _previews(std::move(previews)), _currentWeapon(_previews.at(WeaponType::Pistol)) {
    for (const auto& [type, preview] : _previews) {
        preview->Object().SetActive(type == WeaponType::Pistol);
    }
}

PreviewWeapon& PreviewWeaponContainer::EnableWeapon(WeaponType type) {
    // Off comes before on, so that choosing the gun already shown still restarts its kick.
    _currentWeapon->Object().SetActive(false);
    _currentWeapon = _previews.at(_previews.contains(type) ? type : WeaponType::Pistol);
    _currentWeapon->Object().SetActive(true);
    return *_currentWeapon;
}

}  // namespace overcoat
