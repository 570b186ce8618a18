/*
 * Draws a reward card's back and face and fills its progress bar. Init loads the loot while the
 * back shows, SetLootInfo reveals the face, and MoveSlide starts a slide that OnFrame carries on.
 * Both of the last two work on the loot kept by Init.
 */
#include "progression/box/card_renderer.h"

#include "platform/animation/animator.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/loot/multiply_loot_so.h"

namespace overcoat {

void CardRenderer::Init(const DealtLoot& dealt) {
    // Must come before _dealt is set, since Clear empties it.
    Clear();
    _dealt = dealt;
    _startValue = dealt.loot->Progression();
    _links.cardView->SetSprite(dealt.loot->Sprite());
    _links.window->SetColor(dealt.loot->BackColor());
    _links.secredSide->SetSprite(dealt.loot->SecretSideSprite());
    _links.name->SetText(dealt.loot->Caption());
}

void CardRenderer::Clear() {
    _dealt = {};
    // At 1 the slide counts as ended, so OnFrame leaves the bar alone.
    _lerpMove = 1.0F;
    _links.secredSide->Object().SetActive(true);
    _links.imageNew->SetActive(false);
    _links.fillGroup->SetActive(false);
    _links.cardsCount->SetText("");
    _links.centralCardCount->SetText("");
    _links.bar.count->SetText("");
}

const MultiplyLootSO* CardRenderer::CardRecord() const {
    return dynamic_cast<const MultiplyLootSO*>(_dealt.loot.Get());
}

// Needs a loot from Init, as it reads _dealt.loot without a check. New loot shows only the "new"
// mark, a known card its bar and "x8" for 8 cards, and coins a bare number in the centre.
void CardRenderer::SetLootInfo() {
    _links.secredSide->Object().SetActive(false);
    if (_dealt.loot->IsNewLoot()) {
        _links.imageNew->SetActive(true);
    } else if (CardRecord() != nullptr) {
        _links.fillGroup->SetActive(true);
        _links.bar.SetFill(_startValue);
        _links.cardsCount->SetText("x" + std::to_string(_dealt.amount));
    } else {
        _links.centralCardCount->SetText(std::to_string(_dealt.amount));
    }
}

void CardRenderer::MoveSlide() {
    // Coins have no card record, so for them nothing moves.
    if (const MultiplyLootSO* record = CardRecord()) {
        _finishValue = record->Progression();
        _lerpMove = 0.0F;
        _links.bar.SetCount(*record);
        _links.animation->Play("SliderShake");
    }
}

void CardRenderer::OnFrame() {
    if (_lerpMove < 1.0F) {
        // A slideFillingSpeed of 2 fills the bar in half a second. For a slide from 0.2 to 0.6, a
        // _lerpMove of 0.5 puts the bar at 0.4.
        _lerpMove += _settings.slideFillingSpeed * Time::Delta();
        _links.bar.SetFill(Lerp(_startValue, _finishValue, _lerpMove));
    }
}

}  // namespace overcoat
