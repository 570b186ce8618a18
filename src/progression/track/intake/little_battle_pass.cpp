/*
 * Fills the track panel's bar one item at a time and keeps the gold plate up to date. AddCup()
 * pours cups into an item and starts an animation that OnFrame() advances; when it ends,
 * OnFillingFinish() announces a completed item and calls AddCup() again with any surplus. This
 * chain shares `_time`, `_freeCups` and the active item, which must be set before ShowFill() runs.
 * The plate's sprite is stored first and shown by ItemChangingEvent(), either at once or when the
 * animator raises its event.
 */
#include "progression/track/intake/little_battle_pass.h"

#include "platform/animation/animator.h"
#include "platform/core/time.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/track/battle_pass_item.h"
#include "progression/track/intake/hop.h"
#include "progression/track/view/item_view.h"
#include "services/events/analitycs.h"

namespace overcoat {
namespace {

constexpr float kFastSpeed = 500.0F;
constexpr float kShineReach = 1000.0F;
/// The shadow runs this far ahead in time, and ends this far short of the fill.
constexpr float kShadowLead = 0.3F;
constexpr float kShadowShortfall = 0.05F;
constexpr float kBobHeight = 20.0F;

}  // namespace

void LittleBattlePass::AddCup(BattlePassItem& item, int cups, bool isFastFill) {
    _activeBattlePassItem = item;
    _isFastFill = isFastFill;
    // Read before the cups go in, so that the shadow starts from the old fill. The call below
    // returns the cups that the item had no room for.
    _startFillPosition = item.CupFillPercent();
    _freeCups = item.AddCup(cups, false);
    _time = 0.0F;
    _isAnimation = true;
}

void LittleBattlePass::FinishFilling() {
    // OnFillingFinish() starts the next item's fill while a surplus remains, which sets
    // `_isAnimation` again, so the loop runs until that chain stops. The fast flag makes an
    // endless item work through its surplus too.
    while (_isAnimation) {
        _isFastFill = true;
        OnFillingFinish();
    }
}

void LittleBattlePass::ShowProgress(BattlePassItem& item) {
    _activeBattlePassItem = item;
    _links.nextItemToGet->SetSprite(item.Revard().littleBattlepassPanelLootViewSprite);
    // At 1 the bar shows its end state and the icon rests, as TriangleHop(1) is 0.
    _time = 1.0F;
    ShowFill();
}

void LittleBattlePass::ActivateItemsLoad(const BattlePassItem& item) {
    if (const BattlePassItem* next = item.nextBattlePassItem) {
        _links.nextItemToGet->SetSprite(next->Revard().littleBattlepassPanelLootViewSprite);
    }
    _links.league.Celebrate(item.LeagueLabel());
}

void LittleBattlePass::GoldPanelLoad(const ItemView& view) {
    if (!view.IsGeted()) {
        SetItemToGet(&view.Item().Revard());
    }
}

void LittleBattlePass::SetItemToGet(const BattlePassRevardSO* revard) {
    SceneObject& plate = GoldPanelButton().Object();
    const bool wasShown = plate.IsActive();
    plate.SetActive(revard != nullptr);
    if (revard == nullptr) {
        return;
    }
    _getItemSprite = revard->sprite;
    // A plate that was hidden has no old picture to turn away from, so the new one is set at once.
    // Otherwise the swap waits for the animator's event during the turn.
    if (!wasShown || !IsLive()) {
        ItemChangingEvent();
    }
    _links.animator->Play(wasShown ? "ItemToGetChanging" : "ItemToGetPanelShow");
}

void LittleBattlePass::SetProgressBarZeroValue(const EndlessBattlePassItem& endless,
                                               BattlePassItem& previous) {
    if (endless.CountToOpen() == 0) {
        _activeBattlePassItem = previous;
        _links.itemToGet->SetSprite(previous.Revard().sprite);
        _links.fillImage->SetFillAmount(endless.CupFillPercent());
        _links.fillShadowImage->SetFillAmount(0.0F);
    }
    _links.playerCupText->SetText(std::to_string(endless.ShownCups()));
}

void LittleBattlePass::OnAttach() {
    _nextItemToGetPosition = _links.nextItemToGet->Object().LocalPosition();
    _links.animator->OnEvent("ItemChangingEvent", [this] { ItemChangingEvent(); });
    GoldPanelButton().onClick.Add([this] { OnGoldPanelClicked(); });
}

void LittleBattlePass::OnFrame() {
    if (GoldPanelButton().Object().IsActive()) {
        const float x = _links.shine->LocalPosition().x + _settings.shineSpeed;
        _links.shine->SetLocalPosition({x > kShineReach ? -kShineReach : x, 0.0F, 0.0F});
    }
    if (_isAnimation) {
        _time += Time::Delta() * (_isFastFill ? kFastSpeed : _settings.speed);
        ShowFill();
        if (_time >= 1.0F) {
            OnFillingFinish();
        }
    }
}

// The plate's turn is cut short, so its event will not come.
void LittleBattlePass::OnDisable() {
    ItemChangingEvent();
}

void LittleBattlePass::ShowFill() {
    const BattlePassItem& item = *_activeBattlePassItem;
    const float target = item.CupFillPercent();
    _links.fillImage->SetFillAmount(Lerp(0.0F, target, _time));
    _links.fillShadowImage->SetFillAmount(
        Lerp(_startFillPosition, target - kShadowShortfall, _time + kShadowLead));
    const float cups =
        Lerp(static_cast<float>(item.CupStart()), static_cast<float>(item.ShownCups()), _time);
    _links.playerCupText->SetText(std::to_string(FloorToInt(cups)));
    _links.nextItemToGet->Object().SetLocalPosition(_nextItemToGetPosition +
                                                    Vec3::Up() * (kBobHeight * TriangleHop(_time)));
}

void LittleBattlePass::OnFillingFinish() {
    _isAnimation = false;
    // The last frame can carry `_time` past 1: at 1.1 the hop would leave the icon 4 units up. At
    // 1 it rests.
    _time = 1.0F;
    ShowFill();
    onAnimationFinish();
    BattlePassItem& item = *_activeBattlePassItem;
    if (!item.IsFill()) {
        return;
    }
    ActiveItems();
    // The endless item is tested first because TrackPlan gives it no next item, which the branch
    // below needs.
    if (auto* endless = dynamic_cast<EndlessBattlePassItem*>(&item)) {
        FinishEndlessFill(*endless);
    } else if (_freeCups > 0) {
        AddCup(*item.nextBattlePassItem, _freeCups, _isFastFill);
    } else {
        _links.fillImage->SetFillAmount(0.0F);
        _links.fillShadowImage->SetFillAmount(0.0F);
    }
}

// Takes off one item's need, then in a fast fill counts further completions. With 350 free cups
// and 100 needed, 250 and 150 each bring one more reward, and 50 ends the loop.
void LittleBattlePass::FinishEndlessFill(EndlessBattlePassItem& endless) {
    const int need = endless.CupToOpen();
    for (_freeCups -= need; _isFastFill && _freeCups > need; _freeCups -= need) {
        endless.AddCountToOpen();
        ActiveItems();
    }
}

void LittleBattlePass::ActiveItems() {
    const BattlePassItem& item = *_activeBattlePassItem;
    onGetReward();
    ActivateItemsLoad(item);
    GoldPanelLoad(*item.revards);
    Analitycs::HeroWayItemUnlockEvent(std::to_string(item.Level()));
}

void LittleBattlePass::ItemChangingEvent() {
    _links.itemToGet->SetSprite(_getItemSprite);
}

void LittleBattlePass::OnGoldPanelClicked() {
    // The level is read before onClaim(), whose handlers may make another item active.
    Analitycs::HeroWayItemGetterEvent(std::to_string(_activeBattlePassItem->Level()));
    Analitycs::HeroWayConversionEvent("hero_way_item_gold_panel_click");
    onClaim();
}

}  // namespace overcoat
