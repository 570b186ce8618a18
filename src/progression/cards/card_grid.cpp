/*
 * Builds one card for each loot entry, shows those available in the shop and keeps track of the
 * selected one. A tap reaches the card first, which reports to OnCardSelected() so that the
 * previous card is released. Cards are created on attach, but availability and the first selection
 * wait for the first frame.
 */
#include "progression/cards/card_grid.h"

#include <stdexcept>

#include "platform/ui/rect_transform.h"
#include "progression/cards/shop_card.h"
#include "progression/loot/multiply_loot_so.h"
#include "weapons/cards/gun_so.h"
#include "weapons/cards/weapon_manager.h"

namespace overcoat {

void CardGrid::OnAttach() {
    // Cards are added in the order of the loots, and RefreshCards() relies on both lists sharing
    // an index.
    for (const Ref<MultiplyLootSO>& loot : _links.loots) {
        ShopCard& card = _links.cardInstance(*_links.availableItemGroup, *loot);
        card.Init(*this, *_links.lootInfoPanelView);
        card.SetLootInfo(*loot);
        _cards.emplace_back(card);
    }
}

// The grid starts when the weapon tab first shows it, after the loot and the gun in hand are
// loaded.
void CardGrid::OnFirstFrame() {
    RefreshCards();
    SelectCardByWeaponType(WeaponManager::PlayerWeapon());
}

void CardGrid::RefreshCards() {
    int shown = 0;
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        MultiplyLootSO& loot = *_links.loots[i];
        _cards[i]->Object().SetActive(loot.IsAvaliableInShop());
        _cards[i]->SetLootInfo(loot);
        shown += loot.IsAvaliableInShop() ? 1 : 0;
    }
    // Rounds up to whole rows: 7 cards give (7 + 2) / 3 = 3 rows and a height of 3 * 260 + 47 =
    // 827.
    const int rows = (shown + kColumns - 1) / kColumns;
    _links.openField->SetHeight(static_cast<float>(rows) * kRowHeight + kMargin);
}

void CardGrid::SelectCardByWeaponType(WeaponType type) {
    for (const Ref<ShopCard>& card : _cards) {
        if (card->Gun().GetWeaponType() == type) {
            card->OnButtonClick(false);
        }
    }
}

// The old card may be the same as the new one, as after an upgrade; it is then unselected here
// before it selects itself again.
void CardGrid::OnCardSelected(ShopCard& card) {
    if (_clickedCard) {
        _clickedCard->UnSelected();
    }
    _clickedCard = card;
}

ShopCard& CardGrid::CardOf(WeaponType type) const {
    for (const Ref<ShopCard>& card : _cards) {
        if (card->Gun().GetWeaponType() == type) {
            return *card;
        }
    }
    throw std::out_of_range("No card of " + std::string(NameOf(type)));
}

}  // namespace overcoat
