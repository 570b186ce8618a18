/*
 * Debug controls that change live game state: they hand out coins and wins, clear the saves,
 * switch adverts and hide the interface. The panel's buttons change the state first and then call
 * `ShowTexts`, which reads its three lines afresh, so the panel keeps no copies of the values. A
 * separate button object grants coins and a win without touching the panel.
 */
#include "progression/debug/cheats.h"

#include <fmt/core.h>

#include <utility>

#include "foundation/save/save_controller.h"
#include "match/lifecycle/game_controller.h"
#include "match/lifecycle/win_counter.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/text.h"
#include "progression/saves/loot_saving_controller.h"
#include "progression/wallet/wallet.h"
#include "services/adverts/app_lovin_manager.h"

namespace overcoat {
namespace {

constexpr int kCoinsPerPress = 100;

}  // namespace

void AddMoneyCheat::Press() const {
    _wallet->AddMoney(kCoinsPerPress);
    _winCounter->IncreaseWinsCount();
}

// The handler captures nothing and goes through the manager's accessor, so it does not depend on
// this panel staying alive.
CheatsDebug::CheatsDebug(Links links) : _links(std::move(links)) {
    _links.enableADToggle->onValueChanged.Add(
        [](bool on) { AppLovinManager::Ad()->SetADEnable(on); });
}

void CheatsDebug::AddMoney() {
    _links.wallet->AddMoney(kCoinsPerPress);
    ShowTexts();
}

void CheatsDebug::AddWins() {
    _links.winCounter->IncreaseWinsCount();
    ShowTexts();
}

void CheatsDebug::ClearSave() {
    GameController::Instance()->ClearSaveFile();
    GameController::Instance()->ResetLootSOSave();
    ShowTexts();
}

void CheatsDebug::OnEnable() {
    _links.enableADToggle->SetOn(AppLovinManager::Ad()->IsADEnable());
    ShowTexts();
}

void CheatsDebug::ShowTexts() {
    _links.moneyText->SetText(fmt::format("Money: {}", _links.wallet->MoneyAmount()));
    _links.winsText->SetText(fmt::format("Wins: {}", _links.winCounter->WinsCount()));
    const bool exists = SaveController::IsSaveExist() || LootSavingController::IsAnySaveExist();
    _links.saveText->SetText(exists ? "Save exists" : "Save is clear");
}

void DebugMenu::CloseMenu() {
    Log::Info("close");
    Object().SetActive(false);
}

void UIHideCheat::Press() {
    // The flag flips before it is used, so the first press hides.
    _hide = !_hide;
    for (const Ref<ui::CanvasGroup>& group : _groups) {
        group->SetAlpha(_hide ? 0.0F : 1.0F);
    }
}

}  // namespace overcoat
