/*
 * Pays 200 coins into the wallet when the rewarded advert calls back, then hides the panel, which
 * in turn requests an interstitial.
 */
#include "progression/wallet/add_money_panel.h"

#include "progression/wallet/wallet.h"
#include "services/adverts/rq_sdk_manager.h"

namespace overcoat {

void AddMoneyPanel::AdEvent() {
    RQSDKManager::Instance()->ShowReward("激励-获取金币", [this] {
        _wallet->AddMoney(kReward);
        Object().SetActive(false);
    });
}

void AddMoneyPanel::OnDisable() {
    RQSDKManager::Instance()->ShowInterstitial("");
}

}  // namespace overcoat
