/*
 * Opens with a parcel of cards and, once a gun is selected, confirms the claim, adds the cards and
 * hands over to the reward panel.
 */
#include "progression/track/rewards/card_panel.h"

#include "platform/ui/text.h"
#include "progression/loot/multiply_loot_so.h"
#include "progression/track/rewards/grid_panel_filler.h"
#include "progression/track/rewards/revard_panel.h"

namespace overcoat {

void CardPanel::OpenCardPanel(int cardsToAdd, Action onConfirmed) {
    _cardsToAdd = cardsToAdd;
    _onConfirmed = std::move(onConfirmed);
    _links.cardsNumberText->SetText(std::to_string(cardsToAdd));
    _links.gridPanelFiller->SetCardInfo(cardsToAdd);
    Object().SetActive(true);
}

void CardPanel::OnCloseClick() {
    MultiplyLootSO* loot = _links.gridPanelFiller->SelectedLootSO();
    if (loot == nullptr) {
        return;
    }
    _onConfirmed();
    // Added before ShowGunItem(), so that the card shown there counts the new parcel.
    loot->AddCards(_cardsToAdd);
    Object().SetActive(false);
    _links.revardPanel->ShowGunItem(*loot);
}

}  // namespace overcoat
