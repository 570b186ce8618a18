/*
 * Clamps each change of health to the range from 0 to the maximum, then shows it on the bar as a
 * share and as whole points.
 */
#include "characters/model/character_healt.h"

#include "match/overlays/info_bar.h"
#include "platform/math/scalar.h"

namespace overcoat {

void CharacterHealt::SetHealthAmount(int health) {
    _healthAmount = static_cast<float>(health);
    SetFullHealth();
}

void CharacterHealt::SetCurrentHealth(float health) {
    _currentHealth = Clamp(health, 0.0F, _healthAmount);
    _healthBar->SetFillAmount(InverseLerp(0.0F, _healthAmount, _currentHealth));
    // The cast drops the fraction, so 99.9 is shown as 99.
    _healthBar->SetHeathAmount(static_cast<int>(_currentHealth));
}

}  // namespace overcoat
