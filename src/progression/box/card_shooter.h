#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "progression/box/box_contents.h"
#include "progression/ui_parts.h"

namespace overcoat {

class Card;

/// Deals a box's cards to their places, and offers the accept button once all are turned.
class CardShooter : public Component {
public:
    struct Links {
        Ref<SceneObject> startPosition;
        std::vector<Ref<Card>> cards;  ///< Each is a child of its place.
        Ref<SceneObject> acceptButton;
        Ref<SceneObject> tapHint;  ///< Shown while there is a card to turn.
        Ref<ui::Image> backPanel;
        Ref<ui::Image> skull;
        Ref<ui::Image> shine;
    };

    explicit CardShooter(Links links) : _links(std::move(links)) {}

    void SetLootsSO(const std::vector<DealtLoot>& loots);
    void ShootCards();
    /// A tap beside the cards: turns the first that is not yet turned.
    void OpneNextCard();
    void Clear();

private:
    void OnAttach() override;
    void OnFrame() override;

    void CardSelected();
    void Fade(float alpha);
    void PlaceCards();
    void SetCardsActive(bool active);

    Links _links;
    float _flyingToPositionsLerp = 0.0F;
    bool _isFlyingToPositions = false;
    bool _isCardActivate = false;
};

}  // namespace overcoat
