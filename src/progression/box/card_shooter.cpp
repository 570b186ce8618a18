/*
 * Flies the cards of a box from one start point to their places, fades in the backdrop, and
 * follows which cards have been turned. SetLootsSO must fill the cards before ShootCards shows
 * them. Once the flight ends the cards hover and taps on the back panel count; each turned card
 * then reports back, and the last one brings up the accept button.
 */
#include "progression/box/card_shooter.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "progression/box/card.h"

namespace overcoat {
namespace {

constexpr float kFlightSeconds = 0.25F;
constexpr float kShineAlpha = 0.58F;

}  // namespace

void CardShooter::OnAttach() {
    for (const Ref<Card>& card : _links.cards) {
        card->onTurned.Add(*this, [this] { CardSelected(); });
    }
    // Puts the stage into its hidden state before the first box.
    Clear();
}

void CardShooter::SetLootsSO(const std::vector<DealtLoot>& loots) {
    for (std::size_t i = 0; i < loots.size(); ++i) {
        // Throws when there are more loots than cards. DrawBoxContents deals three, so at least
        // three cards must be linked.
        _links.cards.at(i)->Init(loots[i]);
    }
}

void CardShooter::ShootCards() {
    _flyingToPositionsLerp = 0.0F;
    _isFlyingToPositions = true;
    for (const Ref<Card>& card : _links.cards) {
        card->Object().SetActive(true);
    }
    // Moves the cards to the start point at once, so they aren't seen where the last box left
    // them.
    PlaceCards();
}

void CardShooter::OnFrame() {
    if (!_isFlyingToPositions) {
        return;
    }
    // A frame of 0.05 seconds adds 0.2, so the flight takes five such frames. The clamp ends on
    // exactly 1, which the equality test below relies on.
    _flyingToPositionsLerp = Clamp01(_flyingToPositionsLerp + Time::Delta() / kFlightSeconds);
    Fade(_flyingToPositionsLerp);
    PlaceCards();
    if (_flyingToPositionsLerp == 1.0F) {
        _isFlyingToPositions = false;
        SetCardsActive(true);
        for (const Ref<Card>& card : _links.cards) {
            card->StartHovering();
        }
    }
}

void CardShooter::PlaceCards() {
    for (const Ref<Card>& card : _links.cards) {
        SceneObject& object = card->Object();
        // The end point is the parent's world position, read anew each frame, so a place that
        // moves is still hit.
        object.SetPosition(Lerp(_links.startPosition->Position(), object.Parent()->Position(),
                                _flyingToPositionsLerp));
    }
}

void CardShooter::Fade(float alpha) {
    _links.backPanel->SetAlpha(alpha);
    _links.skull->SetAlpha(alpha);
    // The shine peaks at 0.58, and halfway through the fade it is at 0.29.
    _links.shine->SetAlpha(kShineAlpha * alpha);
}

void CardShooter::SetCardsActive(bool active) {
    _isCardActivate = active;
    _links.tapHint->SetActive(active);
    // Until the cards have landed the back panel ignores the pointer, so a tap beside them turns
    // nothing.
    _links.backPanel->Rectangle().SetPointerMode(active ? ui::PointerMode::Handlers
                                                        : ui::PointerMode::Ignore);
}

void CardShooter::OpneNextCard() {
    // The cards are searched in linked order, and with all of them turned the tap does nothing.
    const auto next = std::ranges::find(_links.cards, false, &Card::IsClicked);
    if (_isCardActivate && next != _links.cards.end()) {
        (*next)->OnButtonClick();
    }
}

void CardShooter::CardSelected() {
    const bool allTurned = std::ranges::all_of(_links.cards, &Card::IsClicked);
    _links.acceptButton->SetActive(allTurned);
    // A card turned during the flight doesn't bring the hint up early.
    _links.tapHint->SetActive(_isCardActivate && !allTurned);
}

void CardShooter::Clear() {
    // Ends a flight still under way, or OnFrame would go on to fade the backdrop in again.
    _isFlyingToPositions = false;
    SetCardsActive(false);
    Fade(0.0F);
    _links.acceptButton->SetActive(false);
    for (const Ref<Card>& card : _links.cards) {
        card->Clear();
    }
}

}  // namespace overcoat
