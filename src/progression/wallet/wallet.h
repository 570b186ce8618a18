#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace overcoat {

class MoneyField;

/// The player's coins. Every gain and spend is saved at once and shown in the money fields.
class Wallet : public Component {
public:
    /// Shows the balance in `field` from now on.
    void AddField(MoneyField& field);

    int MoneyAmount() const { return _moneyAmount; }
    bool HasEnoughMoney(int amount) const { return _moneyAmount >= amount; }

    /// Replaces the balance without saving it.
    void SetMoneyAmount(int amount);
    /// Spends; does nothing when the balance is too small.
    void GetMoney(int amount);
    /// The balance stops at the largest that the file can hold.
    void AddMoney(int amount);
    /// For debugging: makes the player rich.
    void MoneyCheat();

private:
    void Store(int amount);

    int _moneyAmount = 0;
    std::vector<Ref<MoneyField>> _fields;
};

}  // namespace overcoat
