#pragma once

#include <string>

#include "platform/scene/component.h"
#include "progression/saves/loot_save_records.h"

namespace overcoat {

class BoxContainer;
class LootBoxInfoPanel;
class LootBoxUIView;
class LootboxSlotsController;
class PersonalLootboxTimer;

/// One loot-box slot: its state, and what a tap does in each. Its view and its timer are on the
/// same object.
class LootboxSlot : public Component {
public:
    struct Links {
        Ref<LootboxSlotsController> controller;
        Ref<LootBoxInfoPanel> lootBoxInfoPanel;
        Ref<BoxContainer> boxContainer;
    };

    /// `adsText` is the reason reported for a box that an advert opened.
    LootboxSlot(int index, std::string adsText, Links links)
        : _index(index), _adsText(std::move(adsText)), _links(std::move(links)) {}

    int LootBoxIndex() const { return _index; }
    LootboxSlotState State() const { return _state; }
    LootBoxUIView& View() const;
    PersonalLootboxTimer& Timer() const;
    /// Its entry in the slot file.
    const SavedSlot& Saved() const;
    /// The slot file marks its box as one of 5 seconds, which needs no network.
    bool IsShort() const { return Saved().isShortLootBox; }

    void OnLootboxClick();
    /// Starts the timer of a waiting box.
    void StartTimer();
    /// Shows and runs the countdown from `seconds`.
    void RunTimer(int seconds);
    void ShowRewardAndGetLootbox();

    void WhenTimerFinish();
    void SetEmptyState();
    void ShowTimerStartButton();
    void ShowADSOpenButton();
    void ShowWithNoConnection();
    /// Sets the state and leaves the view alone.
    void Load(LootboxSlotState state) { _state = state; }

private:
    void OnPhysicsStep() override;

    void GetLootbox();
    void OpenBox(const std::string& reason);
    void OpenInfoPanel();

    int _index;
    std::string _adsText;
    Links _links;
    LootboxSlotState _state = LootboxSlotState::EmptySlot;
    bool _waitsForAdvert = false;
};

}  // namespace overcoat
