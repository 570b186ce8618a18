#pragma once

#include <string>

#include "platform/scene/component.h"
#include "progression/saves/loot_save_records.h"
#include "progression/ui_parts.h"

namespace overcoat {

class LootBoxInfoPanel;
class LootContainer;
class LootboxSlot;
class LootboxSlotsController;

/// The countdown of the slot on the same object, and that slot's entry in the slot file.
class PersonalLootboxTimer : public Component {
public:
    static constexpr int kBoxSeconds = 7200;
    static constexpr int kShortBoxSeconds = 5;
    /// The store's count of the timers that the player has started.
    static constexpr const char* kStartCountKey = "StartTimerCount";

    struct Links {
        Ref<LootboxSlotsController> lootboxSlotsController;
        Ref<LootBoxInfoPanel> lootBoxInfoPanel;
        Ref<LootContainer> lootContainer;
        Ref<ui::Text> timerText;
        Ref<ui::Image> timerProgressFill;
        Ref<SceneObject> noConnetionPanel;  ///< Hidden at every restore.
    };

    explicit PersonalLootboxTimer(Links links) : _links(std::move(links)) {}

    /// "01 : 59 : 59".
    static std::string ConvertFromSecondsToNormalTime(int seconds);

    bool IsTimerActive() const { return _isTimerActive; }
    const std::string& TimerStartTime() const { return _timerStartTime; }
    /// The seconds left.
    int TimeInSeconds() const { return _timeInSeconds; }
    /// The box's whole duration in seconds.
    int TimeToOpen() const { return _timeToOpen; }
    std::string TimeToOpenText() const { return ConvertFromSecondsToNormalTime(_timeInSeconds); }
    std::string TimeToOpenInfoText() const;
    void SetMaxTimerTime(int seconds) { _timeToOpen = seconds; }

    /// Runs the countdown from `seconds`.
    void StartTimer(int seconds);
    /// Counts a timer that the player has just started, saves it and asks the server to date it.
    void RecordStart();
    void TimerFinish();
    void DisableTimer();
    /// For debugging.
    void DecreaseTimer() { _timeInSeconds = kShortBoxSeconds; }

    /// Takes the start time, the running flag and the duration from the slot's entry.
    void LoadTimer();
    /// Gives a running timer that never got its start time this one, and saves it.
    void StampIfUndated(const std::string& now);
    /// Restores the slot to its saved state, `absenceSeconds` after its timer started.
    void AbsenceTime(int absenceSeconds, bool isConnection);
    /// Writes the slot's entry, and the loot file with it.
    void Save() const;
    /// What `Save` writes for the slot.
    SavedSlot Entry() const;

private:
    LootboxSlot& Slot() const;
    void Tick();
    void ShowTime();
    void ShowFinished();

    Links _links;
    std::string _timerStartTime = SavedSlot{}.startLootboxTime;
    int _timeToOpen = kBoxSeconds;
    int _timeInSeconds = 0;
    bool _isTimerActive = false;
    TaskHandle _tick;
};

}  // namespace overcoat
