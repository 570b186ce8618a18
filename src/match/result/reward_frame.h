#pragma once

#include "platform/scene/component.h"

namespace overcoat {

namespace ui {
class Button;
class RectTransform;
}  // namespace ui

/// The panel around the rewards, which grows for a loot box and, while the offer for a box without
/// a slot waits for its answer, takes the place of the Next button.
class RewardFrame : public Component {
public:
    RewardFrame(Ref<ui::RectTransform> rewardField, Ref<ui::Button> nextButton);

    void ShowDefaultRewardField();
    void ShowRewardFieldWithLootBox();
    void ShowRewardFieldWithNoSlots();
    /// Slides back from the offer, and pops the Next button in.
    void SwitchToDefaultRewardField();

private:
    void OnFrame() override;
    void Show(Vec2 position, Vec2 size, bool withNext);

    Ref<ui::RectTransform> _rewardField;
    Ref<ui::Button> _nextButton;
    bool _isSwitchingToDefaultReward = false;
    float _switchTime = 0.0F;  ///< 0..1.
};

}  // namespace overcoat
