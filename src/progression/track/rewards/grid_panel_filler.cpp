/*
 * Keeps one card for each gun in the loot container and remembers which one is selected.
 * OnAttach() builds the cards, SetCardInfo() refreshes them for a new parcel, and a click on a
 * card comes back through its event to Select(), which also updates the accept button.
 */
#include "progression/track/rewards/grid_panel_filler.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/text.h"
#include "progression/loot/loot_container.h"
#include "progression/track/rewards/card.h"

namespace overcoat {
namespace {

constexpr Color kDisabledText = Color::White() * 0.72F;

}  // namespace

void GridPanelFiller::SetCardInfo(int cardsToAdd) {
    int index = 0;
    for (const Ref<BattlePassSpace::Card>& card : _cardsList) {
        // Cards and guns share an index, as OnAttach() made one card for each gun.
        MultiplyLootSO& loot = _links.lootContainer->GetGunByIndex(index++);
        Log::Info("SET CARD:  {}", loot.Name());
        // Comes first, as a card that stays selected previews this number in SetCardInfo().
        card->CardsToAdd(cardsToAdd);
        card->SetCardInfo(loot);
        card->Object().SetActive(loot.IsAvaliableInShop());
    }
    // The choice of the last opening stays while its gun is offered, and can be confirmed again.
    if (_selectedCard && !_selectedCard->Object().IsActive()) {
        Select(nullptr);
    }
    ShowAcceptable();
}

MultiplyLootSO* GridPanelFiller::SelectedLootSO() const {
    return _selectedCard ? &_selectedCard->Loot() : nullptr;
}

void GridPanelFiller::OnAttach() {
    for (int index = 0; index < _links.lootContainer->LootLenght(); ++index) {
        BattlePassSpace::Card& card = _links.card(Object(), index);
        card.onClickAction.Add(*this, [this](BattlePassSpace::Card& clicked) { Select(clicked); });
        _cardsList.emplace_back(card);
    }
}

void GridPanelFiller::Select(Ref<BattlePassSpace::Card> card) {
    // Runs before the new choice is stored. With a null `card`, the selection is just cleared.
    if (_selectedCard) {
        _selectedCard->OnUnselectedClick();
    }
    _selectedCard = std::move(card);
    ShowAcceptable();
}

void GridPanelFiller::ShowAcceptable() {
    _links.buttonAccept->SetInteractable(static_cast<bool>(_selectedCard));
    _links.acceptButtonText->SetColor(_selectedCard ? Color::White() : kDisabledText);
}

}  // namespace overcoat
