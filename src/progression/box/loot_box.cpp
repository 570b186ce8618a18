/*
 * Opens a box: draws its contents, grants and counts them, then hands them to the cards and starts
 * the animation. The stored count decides what the next box holds. The drawn loot stays in
 * _lootsToGet until ResetSelectedLoot releases its marks.
 */
#include "progression/box/loot_box.h"

#include "platform/storage/key_value_store.h"
#include "progression/box/card_shooter.h"
#include "progression/box/loot_box_animator.h"
#include "progression/loot/loot_container.h"
#include "progression/time/game_time.h"
#include "progression/wallet/wallet.h"
#include "services/events/analitycs.h"

namespace overcoat {
namespace {

constexpr const char* kOpenedCountKey = "LootboxOpennedCount";

}  // namespace

void LootBox::StartBox(Wallet& wallet, int slotNumber, bool isFirstLootboxInHeroWay) {
    ResetSelectedLoot();
    // The store holds the boxes opened so far, so a stored 0 makes this box number 1.
    const int count = KeyValueStore::GetInt(kOpenedCountKey) + 1;
    Analitycs::LootboxesOpennedCount(count);

    _lootsToGet = DrawBoxContents(*_links.lootContainer, count, isFirstLootboxInHeroWay);
    for (const DealtLoot& dealt : _lootsToGet) {
        dealt.loot->AddCards(dealt.amount);
    }
    // Must follow the loop: the coins' AddCards sets the amount that LastCardsAdd is read for
    // here.
    wallet.AddMoney(_links.lootContainer->GetMoney().LastCardsAdd());
    KeyValueStore::SetInt(kOpenedCountKey, count);
    if (slotNumber >= 0) {
        GameTime::Instance()->SaveLootbox(slotNumber);
    }

    _links.cardShooter->SetLootsSO(_lootsToGet);
    _links.boxAnimator->Play();
}

void LootBox::ResetSelectedLoot() {
    _links.cardShooter->Clear();
    // The exchange empties the member first, so a second call finds nothing to unmark.
    for (const DealtLoot& dealt : std::exchange(_lootsToGet, {})) {
        dealt.loot->UnMarkAsUsed();
    }
}

void LootBox::ResetSave() {
    // The next box is number 1 again, with the fixed early contents.
    KeyValueStore::SetInt(kOpenedCountKey, 0);
}

}  // namespace overcoat
