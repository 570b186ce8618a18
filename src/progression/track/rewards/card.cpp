/*
 * Runs a card through four phases: at rest, being selected, selected and being unselected. Calls
 * from outside change the phase through Enter(), which resets the pose and the clock; OnFrame()
 * then plays the phase and moves on when a selection or unselection ends. FillPanel() sets the
 * goal that the preview bar moves towards. CardsToAdd() has to come before SetCardInfo() or
 * OnClick(), as both read the parcel's size.
 */
#include "progression/track/rewards/card.h"

#include <fmt/format.h>

#include "foundation/math/tween.h"
#include "foundation/sound/sound_controller.h"
#include "platform/core/time.h"
#include "platform/math/random.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/loot/multiply_loot_so.h"

namespace overcoat::BattlePassSpace {
namespace {

constexpr float kShineReach = 215.0F;
constexpr float kTiltFrequency = 1.4F;
constexpr float kUnselectionHaste = 1.5F;
constexpr float kPulseSpeed = 0.8F;
constexpr float kPulseSize = -0.0105F;

/// A wobble that dies down as `offset` * `time`² nears 1.
float BubbleTween(float time, float frequency, float offset, float amplitude) {
    const float fading = time * offset * time;
    // The logarithm is negative below 1 and reaches 0 at 1, which ends the wobble. At 0 it has no
    // finite value, hence the test.
    return fading > 0.0F ? std::sin(time * frequency * kPi) * std::log(fading) * amplitude : 0.0F;
}

}  // namespace

void Card::SetCardInfo(MultiplyLootSO& loot) {
    _lootSO = loot;
    _links.cardLevel->SetText(fmt::format("等级：  {}", loot.Level() + 1));
    _links.nameText->SetText(loot.Caption());
    _links.itemImage->SetSprite(loot.Sprite());
    _links.window->SetColor(loot.BackColor());
    // A selected card stays so, and previews the parcel that it is offered now.
    const bool staysSelected = IsSelected();
    FillPanel(staysSelected ? _cardsToAdd : 0);
    _links.fillImagePreview->SetFillAmount(_previewFillFinish);
    Enter(staysSelected ? Phase::Selected : Phase::Idle);
}

void Card::OnClick() {
    // GridPanelFiller::Select() unselects the previous card. Without this return, a second click
    // on a selected card would make it unselect the clicked card itself.
    if (IsSelected()) {
        return;
    }
    _randomRotateAmplitude = Random::Range(0.5F, 1.0F);
    FillPanel(_cardsToAdd);
    Enter(Phase::Selecting);
    onClickAction(*this);
    SoundController::Sounds()->PlayCardSelected();
}

void Card::OnUnselectedClick() {
    FillPanel(0);
    Enter(Phase::Unselecting);
}

void Card::OnFrame() {
    switch (_phase) {
        case Phase::Selecting:
            AnimateSelection();
            break;
        case Phase::Selected:
            AnimateSelected();
            break;
        case Phase::Unselecting:
            AnimateUnselection();
            break;
        case Phase::Idle:
            break;
    }
}

void Card::Enter(Phase phase) {
    _phase = phase;
    _time = 0.0F;
    Object().SetUniformScale(1.0F);
    Object().SetLocalRotation({});
    _links.body->SetLocalPosition({});
    _links.shinePanel->SetActive(IsSelected());
    _links.selectedImage->SetActive(IsSelected());
    _links.cardText->SetText(IsSelected() ? fmt::format("+{}", _cardsToAdd) : "");
}

void Card::FillPanel(int addCardPreview) {
    const int cards = _lootSO->PlayerHaveCards() + addCardPreview;
    const int need = _lootSO->NeedToOpenItem();
    _links.progress.Show(*_lootSO);
    if (addCardPreview > 0) {
        _links.progress.count->SetText(fmt::format("({}) / {}", cards, need));
    }
    // Starts from the fill now on screen, so a click in the middle of an animation causes no jump.
    _previewFillStart = _links.fillImagePreview->FillAmount();
    _previewFillFinish = static_cast<float>(cards) / static_cast<float>(need);
}

void Card::AnimateSelection() {
    _time += Time::Delta() * _settings.speed;
    const float eased = FTween::OutCirc(_time);
    _links.shinePanel->SetLocalPosition({Lerp(-kShineReach, kShineReach, eased), 0.0F, 0.0F});
    _links.fillImagePreview->SetFillAmount(Lerp(_previewFillStart, _previewFillFinish, eased));
    Object().SetUniformScale(
        1.0F + BubbleTween(_time, _settings.frequency, _settings.offset, _settings.amplitude));
    // At `_time` 1 the wobble's own time is 1.4, and 1.4² * 0.5 is 0.98, so the tilt has almost
    // died down when Enter() sets it to 0.
    Object().SetLocalEulerAngles(
        {0.0F, 0.0F, BubbleTween(kTiltFrequency * _time, 1.0F, 0.5F, _randomRotateAmplitude)});
    if (_time >= 1.0F) {
        Enter(Phase::Selected);
    }
}

void Card::AnimateSelected() {
    // Both sines below are 0 at either end of the cycle, so the wrap from 1 to 0 does not show.
    _time = Repeat(_time + Time::Delta() * kPulseSpeed, 1.0F);
    Object().SetUniformScale(1.0F + kPulseSize * std::sin(2.0F * kPi * _time));
    _links.body->SetLocalPosition({0.0F, _settings.amplitudeYMove * std::sin(kPi * _time), 0.0F});
}

void Card::AnimateUnselection() {
    _time += Time::Delta() * _settings.speed * kUnselectionHaste;
    _links.fillImagePreview->SetFillAmount(
        Lerp(_previewFillStart, _previewFillFinish, FTween::OutCirc(_time)));
    if (_time >= 1.0F) {
        Enter(Phase::Idle);
    }
}

}  // namespace overcoat::BattlePassSpace
