/*
 * Keeps the balance and passes each change on to the registered money fields. Gains and spends go
 * through Store, which writes the file before the fields are updated, while SetMoneyAmount alone
 * changes what is shown and held.
 */
#include "progression/wallet/wallet.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "progression/saves/shop_save.h"
#include "progression/wallet/money_field.h"

namespace overcoat {
namespace {

constexpr int kCheatMoney = 15000;

}  // namespace

void Wallet::AddField(MoneyField& field) {
    _fields.emplace_back(field);
    field.SetMoneyAmount(_moneyAmount);
}

void Wallet::SetMoneyAmount(int amount) {
    _moneyAmount = amount;
    for (const Ref<MoneyField>& field : _fields) {
        field->SetMoneyAmount(amount);
    }
}

void Wallet::GetMoney(int amount) {
    if (HasEnoughMoney(amount)) {
        Store(_moneyAmount - amount);
    }
}

void Wallet::AddMoney(int amount) {
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits, so that 2147483600 + 200 is cut to 2147483647 and does not overflow.
    const std::int64_t sum = std::int64_t{_moneyAmount} + amount;
    Store(static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
}

void Wallet::MoneyCheat() {
    Store(kCheatMoney);
}

void Wallet::Store(int amount) {
    ShopSave::SaveMoney(amount);
    SetMoneyAmount(amount);
}

}  // namespace overcoat
