#pragma once

#include "platform/scene/component.h"
#include "progression/ui_parts.h"

namespace overcoat {

class GridPanelFiller;
class RevardPanel;

/// Lets the player choose the gun that gets a parcel of cards. Only a choice closes it.
class CardPanel : public Component {
public:
    struct Links {
        Ref<GridPanelFiller> gridPanelFiller;
        Ref<ui::Text> cardsNumberText;
        Ref<RevardPanel> revardPanel;
    };

    explicit CardPanel(Links links) : _links(std::move(links)) {}

    /// `onConfirmed` runs when the cards are given.
    void OpenCardPanel(int cardsToAdd, Action onConfirmed);
    /// The accept button.
    void OnCloseClick();

private:
    Links _links;
    int _cardsToAdd = 0;
    Action _onConfirmed;
};

}  // namespace overcoat
