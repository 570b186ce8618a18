/*
 * Keeps a reward's look in step with two flags, `_isOpen` and `_isGeted`. `Init`, `OpenRevard` and
 * `ShowAsTaken` set the flags and then call `Show`, which redraws the button from them. A click is
 * only reported through `onBuy`; the look changes when `ShowAsTaken` is called.
 */
#include "progression/track/view/item_view.h"

#include "platform/core/time.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/track/battle_pass_item.h"
#include "services/events/analitycs.h"

namespace overcoat {
namespace {

constexpr float kPulseSpeed = 3.0F;
constexpr float kPulseSize = 0.02F;

}  // namespace

void ItemView::Init(BattlePassItem& item, bool claimed) {
    _battlePassItem = item;
    _isGeted = claimed;
    _links.icon->SetSprite(item.Revard().sprite);
    _links.infoText->SetText(item.Caption());
    // Each call adds a handler, so a second `Init` on the same view would report a click twice.
    _links.button->onClick.Add([this] { OnMouseClick(); });
    Show();
}

void ItemView::OpenRevard() {
    _isOpen = true;
    Show();
}

void ItemView::ShowAsTaken() {
    if (const auto* endless = dynamic_cast<const EndlessBattlePassItem*>(&Item())) {
        // A count of 1 turns it plain again, while 2 leaves it golden and clickable.
        _isOpen = endless->CountToOpen() > 1;
    } else {
        _isGeted = true;
    }
    Show();
}

void ItemView::SineAnimation() {
    if (IsReadyToGet()) {
        _sinTime += kPulseSpeed * Time::Delta();
        // The size swings between 0.98 and 1.02, once in two thirds of a second.
        Object().SetUniformScale(1.0F + kPulseSize * std::sin(_sinTime * kPi));
    }
}

void ItemView::OnMouseClick() {
    Analitycs::HeroWayItemGetterEvent(std::to_string(Item().Level()));
    Analitycs::HeroWayConversionEvent("hero_way_item_card_click");
    onBuy(*this);
}

void ItemView::Show() {
    const ui::SpriteRef& unclaimed = _isOpen ? _links.goldenBackSprite : _links.regularBackSprite;
    _links.backPanelImage->SetSprite(_isGeted ? _links.recivedBackSprite : unclaimed);
    _links.button->SetInteractable(IsReadyToGet());
    _links.readyMark->SetActive(IsReadyToGet());
    _links.checker->SetActive(_isGeted);
    // The pulse may have stopped at any size in its swing, so the scale is put back.
    Object().SetUniformScale(1.0F);
}

}  // namespace overcoat
