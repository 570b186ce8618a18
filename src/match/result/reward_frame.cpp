/*
 * Moves and resizes the reward panel and shows or hides the Next button with it. Three layouts are
 * set at once through Show, while the switch back to the default one only sets a flag and lets
 * OnFrame blend towards it. Position and size always change together, because each layout is a
 * pair of the two.
 */
#include "match/result/reward_frame.h"

#include "foundation/math/tween.h"
#include "platform/core/time.h"
#include "platform/ui/controls/button.h"

namespace overcoat {
namespace {

// The middle of the panel's top edge, from the middle of the screen's right edge.
constexpr Vec2 kDefaultRewardPosition{-162.1997F, 149.52F};
constexpr Vec2 kLootBoxRewardPosition{-162.1997F, 262.2F};

// The panel hangs down from its position, so its lower edge is at 149.52 - 292.1 = -142.58 by
// default, at -171.99 with a loot box and at -241.8 without slots.
constexpr Vec2 kDefaultRewardSize{231.0F, 292.1F};
constexpr Vec2 kLootBoxRewardSize{231.0F, 434.19F};
constexpr Vec2 kNoSlotsRewardSize{231.0F, 504.0F};

constexpr float kSwitchSpeed = 5.0F;  ///< Switches a second.
constexpr float kNextOvershoot = 2.0F;

}  // namespace

RewardFrame::RewardFrame(Ref<ui::RectTransform> rewardField, Ref<ui::Button> nextButton)
    : _rewardField(std::move(rewardField)), _nextButton(std::move(nextButton)) {}

void RewardFrame::ShowDefaultRewardField() {
    Show(kDefaultRewardPosition, kDefaultRewardSize, true);
}

void RewardFrame::ShowRewardFieldWithLootBox() {
    Show(kLootBoxRewardPosition, kLootBoxRewardSize, true);
}

void RewardFrame::ShowRewardFieldWithNoSlots() {
    Show(kLootBoxRewardPosition, kNoSlotsRewardSize, false);
}

// The slide takes 0.2 s and starts from the layout without slots, whatever the panel shows at the
// time.
void RewardFrame::SwitchToDefaultRewardField() {
    _switchTime = 0.0F;
    _isSwitchingToDefaultReward = true;
}

void RewardFrame::OnFrame() {
    if (!_isSwitchingToDefaultReward) {
        return;
    }
    _switchTime = std::min(_switchTime + kSwitchSpeed * Time::Delta(), 1.0F);
    // Updated before Show, so that Next becomes clickable only in the frame in which the slide
    // ends.
    _isSwitchingToDefaultReward = _switchTime < 1.0F;
    Show(Lerp(kLootBoxRewardPosition, kDefaultRewardPosition, _switchTime),
         Lerp(kNoSlotsRewardSize, kDefaultRewardSize, _switchTime), !_isSwitchingToDefaultReward);
    // Has to follow Show, which sets the button's scale to 0 or 1. The curve rises past 1 and then
    // settles there.
    _nextButton->Object().SetUniformScale(FTween::OutBack(_switchTime, kNextOvershoot));
}

void RewardFrame::Show(Vec2 position, Vec2 size, bool withNext) {
    _rewardField->SetAnchoredPosition(position);
    _rewardField->SetSize(size);
    _nextButton->Object().SetUniformScale(withNext ? 1.0F : 0.0F);
    _nextButton->SetInteractable(withNext);
}

}  // namespace overcoat
