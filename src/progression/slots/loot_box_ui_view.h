#pragma once

#include "platform/scene/component.h"
#include "progression/ui_parts.h"

namespace overcoat {

class AdvertWaitLook;
class Animator;
class SlotAnimator;

/// The looks of one loot-box slot. The slot and its timer are on the same object.
class LootBoxUIView : public Component {
public:
    struct Links {
        Ref<ui::Button> button;
        Ref<SceneObject> empty;
        Ref<SceneObject> outline;
        Ref<SceneObject> yellowOutline;  ///< Of a box that is ready.
        Ref<ui::Image> box;
        ui::SpriteRef normalLootBoxSprite;
        ui::SpriteRef shortLootBoxSprite;
        Ref<SceneObject> timer;
        Ref<SceneObject> noInternetConnectionInfo;
        Ref<SceneObject> openForTimerInfo;
        Ref<SceneObject> openForADSInfo;
        Ref<SceneObject> openPanelInfo;
        Ref<ui::Text> lootTimeText;
        Ref<AdvertWaitLook> loading;
        Ref<SlotAnimator> slotAnimator;
        Ref<Animator> slotAnimation;  ///< Plays "Ready".
    };

    explicit LootBoxUIView(Links links) : _links(std::move(links)) {}

    bool IsEmpty() const { return _isEmpty; }
    bool IsCanOpen() const { return _isCanOpen; }

    /// Also empties the slot.
    void SetEmpty();
    /// A locked box with its countdown.
    void SetOutline();
    /// A box that is ready.
    void SetNormalBox();
    void LootboxWithNoConnection();
    void TimerActive(bool active);
    void TimerStartTextActive();
    /// Also stops the slot's timer.
    void ADSLootboxOpenActive();
    void LoadingImageActive(bool active);
    void SetSpriteByMaxLootboxTime(int seconds);
    void ShowSelectAnimation();

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The frame and the box, with no countdown and only a ready box's hint.
    void ShowFrame(bool hasBox, bool canOpen);
    void HideHints();
    void PlayClip(bool playing);

    Links _links;
    bool _isEmpty = true;
    bool _isCanOpen = false;
};

}  // namespace overcoat
