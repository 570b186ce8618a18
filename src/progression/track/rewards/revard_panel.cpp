/*
 * Gives the player a claimed reward, then shows it in one of two views: a picture with text, or a
 * gun's card. OpenRevardPanel() grants through GetRevard() and opens the view; ShowGunItem() is
 * also the entry for CardPanel, which has added its cards by then. Open() hides the items behind
 * the panel and Close() brings them back.
 */
#include "progression/track/rewards/revard_panel.h"

#include "foundation/sound/sound_controller.h"
#include "platform/animation/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/box/box_container.h"
#include "progression/cards/health_view.h"
#include "progression/loot/loot_container.h"
#include "progression/track/battle_pass_item.h"
#include "progression/track/rewards/card.h"
#include "progression/wallet/wallet.h"
#include "services/events/analitycs.h"

namespace overcoat {
namespace {

constexpr int kCardsWithGun = 10;

}  // namespace

void RevardPanel::OpenRevardPanel(const BattlePassItem& item) {
    // Granted first, so that a gun's card already counts the cards that come with it.
    GetRevard(item);
    const BattlePassRevardSO& revard = item.Revard();
    if (revard.revardType == RevardType::GUN) {
        ShowGunItem(*revard.multiplyLootSO);
    } else if (revard.revardType != RevardType::LOOTBOX) {
        _links.revardInfo->SetText(item.Caption());
        _links.revardImage->SetSprite(revard.sprite);
        Open(false);
    }
}

void RevardPanel::ShowGunItem(MultiplyLootSO& loot) {
    _links.card->SetCardInfo(loot);
    Open(true);
}

void RevardPanel::Close() {
    Object().SetActive(false);
    SetActiveBackItems(true);
}

void RevardPanel::GetRevard(const BattlePassItem& item) {
    switch (item.Revard().revardType) {
        case RevardType::MONEY:
            _links.wallet->AddMoney(item.ItemToAdd());
            _links.backShineRenderer->SetSprite(_links.moneyShineSprite);
            break;
        case RevardType::TOKEN:
            _links.lootContainer->GetHealth().AddCards(item.ItemToAdd());
            _links.healthView->RefreshInfo();
            _links.backShineRenderer->SetSprite(_links.tokenShineSprite);
            break;
        case RevardType::LOOTBOX:
            Analitycs::LootBoxUnlocked("lootbox_open_in_hero_way", "hero_way");
            Log::Info("!!!!  IS TUTORIAL HERO WAY LOOTBOX   {}",
                      item.Level() == 0 ? "True" : "False");
            // The flag is true only for level 0, the first item of the track, which the log line
            // calls the tutorial.
            _links.boxContainer->OnOpenBoxButtonClick(BoxContainer::kNoSlot, item.Level() == 0);
            break;
        case RevardType::GUN: {
            MultiplyLootSO& gun = *item.Revard().multiplyLootSO;
            // No shine sprite is set for a gun, because Open(true) hides the group that holds the
            // shine.
            gun.OpenLoot();
            gun.AddCards(kCardsWithGun);
            gun.UnMarkAsUsed();
            break;
        }
        case RevardType::CARDS:
            // Nothing is granted here: CardPanel adds these cards once the player has chosen a
            // gun.
            break;
    }
}

void RevardPanel::Open(bool withGun) {
    _links.itemGroup->SetActive(!withGun);
    _links.card->Object().SetActive(withGun);
    Object().SetActive(true);
    // Close() is what turns these on again, so hiding the panel's object by other means leaves
    // them off.
    SetActiveBackItems(false);
    _links.animator->Play(withGun ? "GunCardRevardOpen" : "RevardOpen");
    SoundController::Sounds()->PlayRevardPanelOpen();
}

void RevardPanel::SetActiveBackItems(bool active) {
    for (const Ref<SceneObject>& item : _links.items) {
        item->SetActive(active);
    }
}

}  // namespace overcoat
