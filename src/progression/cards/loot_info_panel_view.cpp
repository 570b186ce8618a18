/*
 * Fills the info panel for one gun and carries out its upgrade. OpenLootInfo() stores the loot and
 * the card that opened it, and the other methods work on that pair, so it has to come before a
 * refresh or an upgrade. After an upgrade the panel redraws itself first and then lets the card
 * celebrate.
 */
#include "progression/cards/loot_info_panel_view.h"

#include "foundation/sound/sound_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/cards/shop_card.h"
#include "progression/cards/stats_filler.h"
#include "progression/loot/multiply_loot_so.h"
#include "progression/wallet/wallet.h"
#include "weapons/cards/gun_so.h"

namespace overcoat {

void LootInfoPanelView::OpenLootInfo(MultiplyLootSO& loot, ShopCard& card) {
    _lootSO = loot;
    _shopCard = card;
    Object().SetActive(true);
    RefreshInfo();
}

void LootInfoPanelView::Close() {
    Object().SetActive(false);
    SoundController::Sounds()->PlayButtonSound();
}

// Levels count from 0, so the first upgrade costs 120 and the one from level 2 costs 360.
int LootInfoPanelView::Price() const {
    return (_lootSO->Level() + 1) * kPricePerLevel;
}

void LootInfoPanelView::RefreshInfo() {
    _links.name->SetText(_lootSO->Caption());
    _links.level->SetText("等级: " + std::to_string(_lootSO->Level() + 1));
    _links.priceText->SetText(std::to_string(Price()));
    _links.image->SetSprite(_lootSO->InfoSprite());
    _links.window->SetColor(_lootSO->BackColor());
    ShowStats();
    SetBottomPanel();
}

void LootInfoPanelView::ShowStats() {
    const GunSO& gun = _lootSO->Gun();
    _links.damageInfo->SetValue(*_lootSO);
    _links.rangeInfo->SetInfoName(NameOf(gun.Range()));
    _links.speedInfo->SetInfoName(NameOf(gun.GetSpeed()));

    // The gun's type decides which row its extra rating belongs to. Accuracy guns use the accuracy
    // row; others use the reload row, which stays hidden when the rating is empty.
    const bool ratesAccuracy = dynamic_cast<const AccuracyGunSO*>(&gun) != nullptr;
    const std::string rating = gun.AdditionalParametrString();
    _links.accuracyInfo->Object().SetActive(ratesAccuracy);
    _links.reloadInfo->Object().SetActive(!ratesAccuracy && !rating.empty());
    (ratesAccuracy ? _links.accuracyInfo : _links.reloadInfo)->SetInfoName(rating);
}

// Cards decide whether the button appears in place of the bar, and coins decide whether it can be
// pressed.
void LootInfoPanelView::SetBottomPanel() {
    const bool hasCards = _lootSO->IsCanUpgrade();
    const bool hasCoins = _links.wallet->HasEnoughMoney(Price());
    _links.fillGroup->SetActive(!hasCards);
    _links.progress.Show(*_lootSO);
    _links.upgradeButton->Object().SetActive(hasCards);
    _links.upgradeButton->SetInteractable(hasCoins);
    _links.buttonImage->SetSprite(hasCoins ? _links.activeButtonSprite
                                           : _links.disableButtonSprite);
}

void LootInfoPanelView::Upgrade() {
    if (!_lootSO->IsCanUpgrade() || !_links.wallet->HasEnoughMoney(Price())) {
        return;
    }
    // The price depends on the level, so it has to be paid before Upgrade() changes that level.
    _links.wallet->GetMoney(Price());
    _lootSO->Upgrade();
    RefreshInfo();
    _shopCard->WhenUpgrade();
    SoundController::Sounds()->PlayPurchaseSound();
}

}  // namespace overcoat
