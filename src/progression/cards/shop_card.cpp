/*
 * Shows one gun's card and handles its selection. A click passes through the grid, which releases
 * the earlier card, then sets the player's weapon and redraws. Init() and SetLootInfo() must both
 * run before a click, since the card uses the grid, the panel and the loot without checking them.
 */
#include "progression/cards/shop_card.h"

#include "foundation/sound/sound_controller.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/cards/card_grid.h"
#include "progression/cards/loot_info_panel_view.h"
#include "progression/cards/shop_card_animation.h"
#include "progression/loot/multiply_loot_so.h"
#include "weapons/cards/gun_so.h"
#include "weapons/cards/weapon_manager.h"

namespace overcoat {

void ShopCard::Init(CardGrid& grid, LootInfoPanelView& infoPanel) {
    _cardGrid = grid;
    _infoPanel = infoPanel;
}

void ShopCard::SetLootInfo(MultiplyLootSO& loot) {
    _lootInfo = loot;
    _links.itemImage->SetSprite(loot.Sprite());
    RefreshView();
}

void ShopCard::SetSecretSide(const MultiplyLootSO& loot) {
    _links.itemImage->SetSprite(loot.SecretSideSprite());
}

GunSO& ShopCard::Gun() const {
    return _lootInfo->Gun();
}

void ShopCard::RefreshView() {
    _links.name->SetText(_lootInfo->Caption());
    _links.level->SetText("等级 " + std::to_string(_lootInfo->Level() + 1));
    _links.progress.Show(*_lootInfo);
    _links.animation->ArrowSetActive(_lootInfo->IsCanUpgrade());
    _links.selectedBackgroundPanel->SetActive(_isSelected);
    _links.upperShine->SetActive(_isSelected);
    _links.backGroundPanel->SetActive(!_isSelected);
    ShowButtons(_isSelected);
}

// A shown card offers the upgrade button when it can be upgraded and the info button otherwise;
// when shown is false both are hidden.
void ShopCard::ShowButtons(bool shown) {
    _links.upgradeButton->SetActive(shown && _lootInfo->IsCanUpgrade());
    _links.infoButton->SetActive(shown && !_lootInfo->IsCanUpgrade());
}

void ShopCard::OnButtonClick(bool isSound) {
    if (!_lootInfo->IsAvaliableInShop() || _isSelected) {
        return;
    }
    // The grid must be told before _isSelected is set. After an upgrade it still holds this very
    // card and calls UnSelected() on it, which would clear the flag again.
    _cardGrid->OnCardSelected(*this);
    WeaponManager::SetPlayerWeapon(Gun().GetWeaponType());
    _isSelected = true;
    RefreshView();
    _links.animation->SelectAnimaiton();
    if (isSound) {
        SoundController::Sounds()->PlaySlotSound();
    }
}

void ShopCard::OnButtonClickWithoutInfoButtonShow(bool isSound) {
    if (!_isSelected) {
        OnButtonClick(isSound);
        // The buttons are hidden only until the next RefreshView(), which shows one again while
        // the card is selected.
        ShowButtons(false);
    }
}

void ShopCard::UnSelected() {
    _isSelected = false;
    _links.animation->Unselect();
    RefreshView();
}

void ShopCard::WhenUpgrade() {
    _links.animation->PlayUpgradeAnimation();
    // OnButtonClick() ignores a selected card, so the flag is dropped first to let the selection
    // run again.
    _isSelected = false;
    OnButtonClick(false);
}

void ShopCard::InfoClick() {
    _infoPanel->OpenLootInfo(*_lootInfo, *this);
    SoundController::Sounds()->PlayButtonSound();
}

}  // namespace overcoat
