#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"
#include "progression/ui_parts.h"

namespace overcoat {

class LootContainer;
class MultiplyLootSO;

namespace BattlePassSpace {
class Card;
}

/// The guns that a parcel of cards can go to, as children of this object. At most one is selected.
class GridPanelFiller : public Component {
public:
    struct Links {
        std::function<BattlePassSpace::Card&(SceneObject& parent, int index)> card;
        Ref<LootContainer> lootContainer;
        Ref<ui::Button> buttonAccept;
        Ref<ui::Text> acceptButtonText;
    };

    explicit GridPanelFiller(Links links) : _links(std::move(links)) {}

    /// Offers the guns that the player has. The last choice stays selected while its gun is among
    /// them.
    void SetCardInfo(int cardsToAdd);
    /// Null without a selection.
    MultiplyLootSO* SelectedLootSO() const;

private:
    void OnAttach() override;
    void Select(Ref<BattlePassSpace::Card> card);
    /// The accept button works only with a selection.
    void ShowAcceptable();

    Links _links;
    std::vector<Ref<BattlePassSpace::Card>> _cardsList;
    Ref<BattlePassSpace::Card> _selectedCard;
};

}  // namespace overcoat
