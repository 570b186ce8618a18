#pragma once

#include "platform/scene/component.h"

namespace overcoat {

class InfoBar;

/// A character's health, which it shows on the character's info bar.
class CharacterHealt : public Component {
public:
    explicit CharacterHealt(Ref<InfoBar> healthBar) : _healthBar(healthBar) {}

    /// The maximum.
    float Health() const { return _healthAmount; }
    float CurrentHealth() const { return _currentHealth; }
    /// The last point of health does not count.
    bool HealthIsZero() const { return _currentHealth <= 1.0F; }
    bool IsInjured() const { return _currentHealth < _healthAmount - 1.0F; }

    /// Sets the maximum, and fills up to it.
    void SetHealthAmount(int health);
    void SetFullHealth() { SetCurrentHealth(_healthAmount); }
    void DecreaseHealth(float amount) { SetCurrentHealth(_currentHealth - amount); }
    void IncreaseHealth(float amount) { SetCurrentHealth(_currentHealth + amount); }

private:
    void SetCurrentHealth(float health);

    Ref<InfoBar> _healthBar;
    float _healthAmount = 0.0F;
    float _currentHealth = 0.0F;
};

}  // namespace overcoat
