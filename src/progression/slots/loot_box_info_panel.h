#pragma once

#include <string>

#include "platform/scene/component.h"
#include "progression/ui_parts.h"

namespace overcoat {

class AdvertWaitLook;
class LootboxSlot;
class SlotAnimator;

/// The panel of a locked box: start its timer, watch it run, or open it now for an advert.
/// It sits on the panel's own object, which is off while it is closed.
class LootBoxInfoPanel : public Component {
public:
    struct Links {
        Ref<ui::Button> adsButton;
        Ref<AdvertWaitLook> adsLook;
        Ref<SlotAnimator> adsAnimator;
        Ref<ui::Button> startTimerButton;
        Ref<ui::Text> timeStartInfo;
        Ref<SceneObject> startText;
        Ref<SceneObject> noInternetText;
        /// Shows the countdown, and turns into the open button when that ends.
        Ref<ui::Button> waitButton;
        Ref<ui::Image> waitImage;
        ui::SpriteRef greenSprite;
        ui::SpriteRef graySprite;
        Ref<ui::Text> timer;
        Ref<SceneObject> timerText;
        Ref<SceneObject> openText;
        Ref<ui::Image> lootBoxImage;
        ui::SpriteRef normalBox;
        ui::SpriteRef shortBox;
    };

    /// The wait button's centre, from the panel's bottom left corner, and its size while locked.
    static constexpr Vec2 kWaitPosition{111.6F, 68.1F};
    static constexpr Vec2 kWaitSize{178.4F, 87.9F};

    explicit LootBoxInfoPanel(Links links) : _links(std::move(links)) {}

    bool IsPanelOpen() const { return Object().IsActive(); }

    /// For a slot that waits for its timer or runs it.
    void OnPanelOpen(LootboxSlot& slot, Action startAction, Action advertAction);
    /// Both are ignored unless the panel shows that slot.
    void SetTimerText(const std::string& time, const LootboxSlot& slot);
    void TimerFinish(const LootboxSlot& slot);

    void OnStartButtonClick();
    void OnADSButtonClick();
    void OnOpenButtonClick();
    void OnButtonClose();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

    void ShowConnection();
    void SetCanOpen(bool canOpen);

    Links _links;
    Ref<LootboxSlot> _lootboxSlot;
    Action _startAction;
    Action _advertAction;
    bool _isCanOpen = false;
};

}  // namespace overcoat
