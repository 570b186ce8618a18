/*
 * Animates the cup bar on the result screen. CupToAdd() works out the start and end fill and sets
 * the texts, and OnFrame() then moves the bar, its shadow and the hopping icon until the time
 * reaches 1. Only then does SetRevard() change the reward picture and, for a full bar, celebrate
 * the league.
 */
#include "progression/track/intake/level_finish_battle_pass.h"

#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/track/battle_pass.h"
#include "progression/track/intake/hop.h"

namespace overcoat {
namespace {

constexpr float kFillSpeed = 5.0F;  ///< Fills a second.
constexpr float kShadowLead = 0.1F;
/// Canvas units by which the shadow ends beyond the fill.
constexpr float kShadowOvershoot = 20.0F;
/// Canvas units; the icon rises half of it.
constexpr float kHopHeight = 30.0F;

}  // namespace

void LevelFinishBattlePass::CupToAdd(int cups) {
    BattlePassItem& item = _links.battlePass->CurrentItem();
    // A loss is cut to the cups at stake: with 5 at stake, -8 becomes -5, while +8 passes
    // unchanged.
    const int change = std::max(cups, -item.CupsAtStake());
    _battlePassItem = item;
    _startFill = item.CupFillPercent();
    // A surplus stops at a full bar: 15 cups in and 10 more for an item of 20 give 1.25, clamped
    // to 1.
    _targetFill =
        Clamp01(static_cast<float>(item.CupInto() + change) / static_cast<float>(item.CupToOpen()));
    _links.fillImage->SetFillAmount(_startFill);
    _links.cupIncreaseText->SetText((change > 0 ? "+" : "") + std::to_string(change));
    _links.cupText->SetText(std::to_string(item.CupStart() + item.CupInto() + change));
    _time = 0.0F;
    _isFillAnimation = true;
}

void LevelFinishBattlePass::OnAttach() {
    _nextItemToGetPosition = _links.revardImage->Object().LocalPosition();
}

void LevelFinishBattlePass::OnFrame() {
    if (!_isFillAnimation) {
        return;
    }
    _time += kFillSpeed * Time::Delta();
    _links.revardImage->Object().SetLocalPosition(
        _nextItemToGetPosition + Vec3::Up() * (kHopHeight / 2.0F * TriangleHop(_time)));
    _links.fillImage->SetFillAmount(Lerp(_startFill, _targetFill, _time));
    _links.fillShadowImage->SetFillAmount(Lerp(_startFill, _targetFill, _time + kShadowLead));
    if (_time >= 1.0F) {
        _isFillAnimation = false;
        _time = 0.0F;
        _links.fillImage->SetFillAmount(_targetFill);
        // The overshoot is in canvas units, so it is divided by the bar's width: 20 on a bar 400
        // wide adds 0.05.
        const float barWidth = _links.fillShadowImage->Rectangle().Size().x;
        _links.fillShadowImage->SetFillAmount(Clamp01(_targetFill + kShadowOvershoot / barWidth));
        // The exact comparison works because Clamp01() turns a full or overfull bar into exactly
        // 1.
        SetRevard(_targetFill == 1.0F);
    }
}

void LevelFinishBattlePass::SetRevard(bool isFillBarFull) {
    _links.revardImage->SetSprite(_battlePassItem->Revard().sprite);
    _links.checker->SetActive(isFillBarFull);
    if (isFillBarFull) {
        _links.league.Celebrate(_battlePassItem->LeagueLabel());
    }
}

}  // namespace overcoat
