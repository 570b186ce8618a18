/*
 * Switches the parts of one slot on and off to give each look. The empty, locked, ready and
 * offline looks start from ShowFrame, which hides the countdown and the hints, and then add their
 * own parts, so nothing lingers from an earlier look. ShowFrame also sets the two flags that the
 * dispenser and the timer's save read back.
 */
#include "progression/slots/loot_box_ui_view.h"

#include "platform/animation/animator.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/menu/slot_animator.h"
#include "progression/slots/advert_wait_look.h"
#include "progression/slots/lootbox_slot.h"
#include "progression/slots/personal_lootbox_timer.h"

namespace overcoat {

void LootBoxUIView::OnAttach() {
    ShowFrame(false, false);
}

void LootBoxUIView::OnEnable() {
    // OnDisable stopped the clip, so a ready box has to start it again here.
    PlayClip(_isCanOpen);
}

void LootBoxUIView::OnDisable() {
    PlayClip(false);
}

void LootBoxUIView::SetEmpty() {
    ShowFrame(false, false);
    // The slot passes this on to the controller, which may let another box use the freed timer.
    Object().Get<LootboxSlot>().SetEmptyState();
}

void LootBoxUIView::SetOutline() {
    ShowFrame(true, false);
    TimerActive(true);
}

void LootBoxUIView::SetNormalBox() {
    ShowFrame(true, true);
    ShowSelectAnimation();
}

void LootBoxUIView::LootboxWithNoConnection() {
    ShowFrame(true, false);
    ShowSelectAnimation();
    // Must follow ShowFrame, which hides this hint.
    _links.noInternetConnectionInfo->SetActive(true);
}

void LootBoxUIView::ShowFrame(bool hasBox, bool canOpen) {
    _isEmpty = !hasBox;
    _isCanOpen = canOpen;
    _links.button->SetInteractable(hasBox);
    _links.empty->SetActive(!hasBox);
    _links.box->Object().SetActive(hasBox);
    _links.outline->SetActive(hasBox && !canOpen);
    _links.yellowOutline->SetActive(canOpen);
    _links.openPanelInfo->SetActive(canOpen);
    _links.timer->SetActive(false);
    HideHints();
    PlayClip(canOpen);
}

void LootBoxUIView::HideHints() {
    _links.noInternetConnectionInfo->SetActive(false);
    _links.openForTimerInfo->SetActive(false);
    _links.openForADSInfo->SetActive(false);
    LoadingImageActive(false);
}

void LootBoxUIView::TimerActive(bool active) {
    _links.timer->SetActive(active);
    if (active) {
        ShowSelectAnimation();
        HideHints();
    }
}

void LootBoxUIView::TimerStartTextActive() {
    HideHints();
    _links.openForTimerInfo->SetActive(true);
}

void LootBoxUIView::ADSLootboxOpenActive() {
    HideHints();
    _links.openForADSInfo->SetActive(true);
    Object().Get<PersonalLootboxTimer>().DisableTimer();
}

void LootBoxUIView::LoadingImageActive(bool active) {
    _links.loading->SetWaiting(active);
}

void LootBoxUIView::SetSpriteByMaxLootboxTime(int seconds) {
    const bool isShort = seconds == PersonalLootboxTimer::kShortBoxSeconds;
    _links.box->SetSprite(isShort ? _links.shortLootBoxSprite : _links.normalLootBoxSprite);
    // The text follows the timer's own length, not `seconds`, so the timer must have its length
    // first, as in LoadTimer.
    _links.lootTimeText->SetText(Object().Get<PersonalLootboxTimer>().TimeToOpenInfoText());
}

void LootBoxUIView::ShowSelectAnimation() {
    _links.slotAnimator->ShowSelectAnimation();
}

void LootBoxUIView::PlayClip(bool playing) {
    if (playing) {
        _links.slotAnimation->Play("Ready");
        return;
    }
    _links.slotAnimation->Stop();
    // A clip stopped midway would leave the outline and the box tilted, so both are turned back.
    _links.yellowOutline->SetLocalRotation({});
    _links.box->Object().SetLocalRotation({});
}

}  // namespace overcoat
