/*
 * Runs the reward track from one stored cup total, which loading replays through the items to find
 * the current level and the unclaimed rewards. A match's cups wait in `_cupToAdd` while their
 * icons fly, then go to the little battle pass, whose `onGetReward` event completes items and
 * moves the level on. Claims from an item's own button or from the little pass meet in
 * `OnItemClickBuy`. New cups, a claim and the disabling of the object first finish any intake
 * under way, so that total, level and ready rewards agree.
 */
#include "progression/track/battle_pass.h"

#include <algorithm>
#include <utility>

#include "match/lifecycle/level_controller.h"
#include "platform/input/input.h"
#include "progression/saves/loot_saving_controller.h"
#include "progression/track/intake/cup_particles.h"
#include "progression/track/intake/little_battle_pass.h"
#include "progression/track/rewards/card_panel.h"
#include "progression/track/rewards/revard_panel.h"
#include "progression/track/view/battle_pass_view.h"
#include "progression/track/view/item_view.h"
#include "services/adverts/rq_sdk_manager.h"
#include "services/events/analitycs.h"

namespace overcoat {
namespace {

/// Seconds; by then the start-up has read the save files.
constexpr float kLoadDelay = 0.2F;

}  // namespace

BattlePass::BattlePass(const TrackPlan& plan, int cupAddTest, Links links)
    : _links(std::move(links)), _cupAddTest(cupAddTest), _battlePassItems(plan.BuildItems()) {}

void BattlePass::AddCoin(int cups) {
    // A result can arrive before the delayed load. `_cupToAdd` holds a single amount, so an
    // earlier one must be poured before it is overwritten.
    Load();
    FinishIntake();
    _cupToAdd = cups;
    if (cups > 0) {
        Event<>& arrival = _links.cupParticles->onCoinFinishFly;
        // An earlier match may have left the handler in place, and adding it again would double
        // it.
        arrival.Remove(*this);
        arrival.Add(*this, [this] { OnCupFlyFinish(false); });
        _links.cupParticles->Shoot();
    } else {
        OnCupFlyFinish(false);
    }
}

void BattlePass::OnLastItemBuyClick() {
    if (!_itemsToGet.empty()) {
        // This refers to the view itself, not to the list's entry, so it stays valid when
        // `FinishIntake` pushes newer rewards.
        OnItemClickBuy(*_itemsToGet.back());
    }
}

void BattlePass::OnPanelOpen() {
    _links.mainBattlePassPanel->SetActive(true);
    Analitycs::HeroWayConversionEvent("hero_way_open");
    RQSDKManager::Instance()->ShowInterstitial("战令面板-半屏插屏");
}

void BattlePass::OnPanelClose() {
    _links.mainBattlePassPanel->SetActive(false);
    Analitycs::HeroWayConversionEvent("hero_way_close");
}

void BattlePass::OnAttach() {
    _links.littleBattlePass->onClaim.Add(*this, [this] { OnLastItemBuyClick(); });
}

void BattlePass::OnEnable() {
    // Before loading there is nothing to do, as `Load` subscribes by itself. A later enable also
    // retries a subscription that the unfinished tutorial refused.
    if (_isLoaded && !_isSubscribe) {
        Subscribe();
    }
}

void BattlePass::OnFirstFrame() {
    CallAfter(kLoadDelay, [this] { Load(); });
}

void BattlePass::OnFrame() {
    if (Input::WasPressed(DeveloperKey::Space)) {
        AddCoin(_cupAddTest);
    }
}

// The menu goes when battle is pressed, and the next result screen needs the track up to date.
void BattlePass::OnDisable() {
    // Pour before unsubscribing: a reward completed by this pour reaches `OnActivateItem` through
    // `onGetReward`.
    FinishIntake();
    if (_isLoaded) {
        Unsubscribe();
    }
}

// Completions and claims count only once the first match has taught the game.
void BattlePass::Subscribe() {
    if (!LevelController::Instance()->IsTutorialDone()) {
        return;
    }
    LittleBattlePass& little = *_links.littleBattlePass;
    little.onGetReward.Add(*this, [this] { OnActivateItem(); });
    little.onAnimationFinish.Add(*this, [this] { _links.battlePassView->Fill(CurrentItem()); });
    for (const auto& item : _battlePassItems) {
        item->revards->onBuy.Add(*this, [this](ItemView& view) { OnItemClickBuy(view); });
    }
    _isSubscribe = true;
}

void BattlePass::Unsubscribe() {
    LittleBattlePass& little = *_links.littleBattlePass;
    little.onGetReward.Remove(*this);
    little.onAnimationFinish.Remove(*this);
    for (const auto& item : _battlePassItems) {
        item->revards->onBuy.Remove(*this);
    }
    // Added by `AddCoin`, not by `Subscribe`.
    _links.cupParticles->onCoinFinishFly.Remove(*this);
    _isSubscribe = false;
}

void BattlePass::Load() {
    if (std::exchange(_isLoaded, true)) {
        return;
    }
    _links.battlePassView->Init(_battlePassItems);
    Subscribe();
    LoadCupAndBattlePass(std::max(LootSavingController::SaveBattlePassStruct().cupCount, 0));
}

void BattlePass::LoadCupAndBattlePass(int total) {
    _playerBattlePass.SetCupCount(total);
    // With no cups the track and the cup bar keep the look they were built with.
    if (total < 1) {
        return;
    }
    // With items of 100 cups, a total of 250 fills items 0 and 1 and leaves 50 in item 2.
    // `OnActivateItem` moves `CurrentItem` on between the rounds.
    for (int remainder = total; remainder > 0;) {
        BattlePassItem& item = CurrentItem();
        const int surplus = item.AddCup(remainder, true);
        // The endless item returns what it took, so without this check the loop would not end
        // there.
        remainder = item.nextBattlePassItem != nullptr ? surplus : 0;
        if (item.IsFill()) {
            OnActivateItem();
        }
    }
    _links.battlePassView->Fill(CurrentItem());
    LittleBattlePass& little = *_links.littleBattlePass;
    little.ShowProgress(CurrentItem());
    if (_level > 0) {
        little.ActivateItemsLoad(Item(_level - 1));
    }
    if (!_itemsToGet.empty()) {
        little.GoldPanelLoad(*_itemsToGet.back());
    }
}

void BattlePass::OnActivateItem() {
    const BattlePassItem& item = CurrentItem();
    _links.battlePassView->Fill(item);
    _links.battlePassView->AddItemToGoldenPanel(item);
    item.revards->OpenRevard();
    if (!item.revards->IsGeted()) {
        _itemsToGet.push_back(item.revards);
    }
    // The index moves last, as the calls above concern the item just filled. The cap keeps it at
    // `kLevelCount`, so later fills stay on that item.
    _level = std::min(_level + 1, TrackPlan::kLevelCount);
}

void BattlePass::OnCupFlyFinish(bool isFastFill) {
    // Emptied as it is read, so a second call for the same cups does nothing.
    const std::optional<int> cups = std::exchange(_cupToAdd, std::nullopt);
    if (!cups) {
        return;
    }
    BattlePassItem& item = CurrentItem();
    // A loss stops at what is at stake: with a start of 200 and 30 cups in, losing 50 stores 200,
    // not 180.
    const int total = item.CupStart() + item.CupInto() + std::max(*cups, -item.CupsAtStake());
    _links.littleBattlePass->AddCup(item, *cups, isFastFill);
    _playerBattlePass.SetCupCount(total);
}

void BattlePass::FinishIntake() {
    // Recalled first, so that no icon can still announce its arrival. The waiting cups are handed
    // over next, and only then can the filling be finished.
    _links.cupParticles->Recall();
    OnCupFlyFinish(true);
    _links.littleBattlePass->FinishFilling();
}

void BattlePass::OnItemClickBuy(ItemView& view) {
    // Cups on their way count first, so that the stored total and the ready rewards agree.
    FinishIntake();
    view.ShowAsTaken();
    BattlePassItem& item = view.Item();
    if (auto* endless = dynamic_cast<EndlessBattlePassItem*>(&item)) {
        SpendEndlessCups(*endless);
    }
    RemoveItemView(view);
    // The level is copied because the card panel may run this after the click has returned. An
    // endless claim stores no index; its record is the lowered cup total.
    const auto storeClaim = [level = item.Level()] {
        if (level < TrackPlan::kLevelCount) {
            PlayerBattlePass::BuyItemIndex(level);
        }
    };
    if (item.Revard().name == BattlePassRevardSO::kCardsName) {
        // Stored only with the choice, so that quitting before it loses nothing.
        _links.cardPanel->OpenCardPanel(item.ItemToAdd(), storeClaim);
    } else {
        storeClaim();
        _links.revardPanel->OpenRevardPanel(item);
    }
}

void BattlePass::SpendEndlessCups(EndlessBattlePassItem& endless) {
    endless.RemoveCup(endless.CupToOpen());
    // Lowered by the same amount as the item, so that the total remains its `CupStart` plus its
    // `CupInto`.
    _playerBattlePass.SetCupCount(_playerBattlePass.CupCount() - endless.CupToOpen());
    _links.battlePassView->Fill(endless);
    _links.littleBattlePass->SetProgressBarZeroValue(endless, Item(_level - 1));
}

void BattlePass::RemoveItemView(ItemView& view) {
    _links.battlePassView->RemoveItemFromGoldenPanel(view);
    // Erases one entry at most, so a view that is listed twice keeps its other entry.
    if (const auto entry = std::ranges::find(_itemsToGet, &view, &Ref<ItemView>::Get);
        entry != _itemsToGet.end()) {
        _itemsToGet.erase(entry);
        StartRoutine(ShowNewestReward());
    }
}

Routine BattlePass::ShowNewestReward() {
    co_await Wait::PhysicsStep();
    // The list is read after the wait, so claims made meanwhile count. Null stands for no reward
    // left.
    _links.littleBattlePass->SetItemToGet(
        _itemsToGet.empty() ? nullptr : &_itemsToGet.back()->Item().Revard());
}

}  // namespace overcoat
