#pragma once

#include "platform/scene/component.h"

namespace overcoat {

class Wallet;

/// A panel that trades a rewarded advert for coins.
class AddMoneyPanel : public Component {
public:
    static constexpr int kReward = 200;

    explicit AddMoneyPanel(Ref<Wallet> wallet) : _wallet(std::move(wallet)) {}

    /// The panel's button.
    void AdEvent();

private:
    void OnDisable() override;

    Ref<Wallet> _wallet;
};

}  // namespace overcoat
