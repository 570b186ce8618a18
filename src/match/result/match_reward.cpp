/*
 * Works out a match's coins, pays them into the wallet and can double them once for an advert. The
 * base sum is paid straight away, so the doubling only has to pay the same sum again. The double
 * button's active state is the record of whether that is still open. UpdateUi has to follow each
 * change of the amounts.
 */
#include "match/result/match_reward.h"

#include "platform/ui/text.h"
#include "progression/wallet/wallet.h"
#include "services/adverts/rq_sdk_manager.h"

namespace overcoat {
namespace {

constexpr int kCoinsForWin = 100;
constexpr int kCoinsForKill = 10;

}  // namespace

void MatchReward::SetMoney(bool win, int kills) {
    _bouns = win ? kCoinsForWin : 0;
    _kills = kills;
    _killBonus = kCoinsForKill * kills;
    UpdateUi();
    _links.doubleButton->SetActive(true);
    _links.wallet->AddMoney(Total());
}

void MatchReward::AdEvent() {
    RQSDKManager::Instance()->ShowReward("双倍奖励",
                                         [self = Ref<MatchReward>(this)] { self->Double(); });
}

void MatchReward::Double() {
    if (!_links.doubleButton->IsActive()) {
        return;
    }
    _links.doubleButton->SetActive(false);
    // Taken before the amounts double. A win with 3 kills has already paid 130, so 130 more is
    // added while the total shown becomes 260.
    const int add = Total();
    _bouns *= 2;
    _killBonus *= 2;
    Log::Info("ADD:{}Total:{}KillBonus:{}Bouns:{}", add, Total(), _killBonus, _bouns);
    _links.wallet->AddMoney(add);
    UpdateUi();
}

void MatchReward::UpdateUi() {
    _links.winRewarsText->SetText(fmt::format("胜利奖励:  <sprite index= 0>{}", _bouns));
    _links.killsRewarsText->SetText(
        fmt::format("<sprite index= 0>{} <sprite index= 1>{}", _kills, _killBonus));
    _links.totalRewarsText->SetText(fmt::format("<sprite index= 0>{}", Total()));
}

}  // namespace overcoat
