/*
 * Holds the tutorial's progress as one flag for each `MenuStep` in `_done`, mirrored in the
 * key-value store. `TutorialStart` builds the flags from the game's state and the stored values,
 * and `FillToNormalSubsequence` then sets those that follow from others. After that, the methods
 * that report a finished step go through `Complete`, which sets the flag and writes the store at
 * once.
 */
#include "progression/tutorial/main_menu_tutorial_save.h"

#include <algorithm>

#include "platform/storage/key_value_store.h"
#include "progression/loot/multiply_loot_so.h"
#include "progression/slots/lootbox_slot.h"
#include "progression/track/battle_pass.h"
#include "progression/track/view/item_view.h"
#include "services/events/analitycs.h"

namespace overcoat {
namespace {

/// By `MenuStep`.
constexpr std::array kKeys{"IsTutorialStart",   "IsLootboxClickInBattlePass", "IsPistolUpgraded",
                           "IsLootboxReceived", "IsLootboxTimerStart",        "IsLootboxOpen",
                           "IsLootboxGetted",   "IsBazookaSelected",          "IsHpSelected"};
/// Nothing reads these any more, but a reset clears them.
constexpr std::array kOldKeys{"_isFirstLootboxOpenClick", "_isFirstTimerFinish"};

/// Every change rewrites the store, so those that change nothing are spared.
void Store(const char* key, bool value) {
    // A missing key reads as -1, so even false is written the first time.
    if (KeyValueStore::GetInt(key, -1) != (value ? 1 : 0)) {
        KeyValueStore::SetInt(key, value ? 1 : 0);
    }
}

}  // namespace

void MainMenuTutorialSave::TutorialStart() {
    Load();
    // Must be set between the two fills. `Load` has run the first, and without this flag the
    // second would take a claimed first reward as a sign that the pistol's step is done too.
    Flag(MenuStep::IsTutorialStart) = true;
    FillToNormalSubsequence();
    Save();
}

void MainMenuTutorialSave::WhenLootboxClickedOnBattlePass() {
    Complete(MenuStep::IsLootboxClickInBattlePass, "WhenLootboxClickedOnBattlePass");
    Analitycs::TutorialEvent("2_lootbox_open");
}

void MainMenuTutorialSave::WhenPistolUpgraded() {
    Complete(MenuStep::IsPistolUpgraded, "WhenPistolUpgraded");
    Analitycs::TutorialEvent("6_pistol_Upgrade");
}

void MainMenuTutorialSave::WhenLootboxReceived() {
    Complete(MenuStep::IsLootboxReceived, "WhenLootboxReceived");
}

void MainMenuTutorialSave::WhenLootboxTimerStart() {
    Complete(MenuStep::IsLootboxTimerStart, "WhenLootboxTimerStart");
}

void MainMenuTutorialSave::WhenLootboxOpen() {
    // An opened box implies the timer step. `Complete` saves all the flags, so this one is stored
    // along with its own.
    Flag(MenuStep::IsLootboxTimerStart) = true;
    Complete(MenuStep::IsLootboxOpen, "WhenLootboxOpen");
}

void MainMenuTutorialSave::WhenLootboxGetted() {
    Complete(MenuStep::IsLootboxGetted, "WhenLootboxGetted");
}

void MainMenuTutorialSave::WhenBazookaSelected() {
    Complete(MenuStep::IsBazookaSelected, "WhenBazookaSelected");
}

void MainMenuTutorialSave::WhenHPSelected() {
    Complete(MenuStep::IsHpSelected, "WhenHPSelected");
}

void MainMenuTutorialSave::ResetSave() {
    // The game's own state is untouched, so the next `Load` may set steps again, such as the
    // pistol's if its level is above 0.
    _done = {};
    Save();
    for (const char* key : kOldKeys) {
        Store(key, false);
    }
    Log::Info("RESET SAVE");
}

void MainMenuTutorialSave::Complete(MenuStep step, const char* name) {
    Flag(step) = true;
    Log::Info("MainMenuTutorialSave -> {} {}", static_cast<int>(step), name);
    Save();
}

void MainMenuTutorialSave::Load() {
    const LootboxSlot& slot = *_links.firstLootBoxSlot;
    const bool hasBox = slot.State() != LootboxSlotState::EmptySlot && !slot.IsShort();
    // The values stand in the order of `MenuStep`. One box in the slot counts for all four box
    // steps.
    _done = {false,
             false,
             _links.pistolSO->Level() > 0,
             hasBox,
             hasBox,
             hasBox,
             hasBox,
             _links.bazookaSO->Level() > 0,
             _links.healthLootSO->Level() > 0};
    for (std::size_t step = 0; step < kSteps; ++step) {
        // A stored 1 can add a step, but a stored 0 cannot take away one that the game's state has
        // set.
        _done[step] = _done[step] || KeyValueStore::GetInt(kKeys.at(step)) == 1;
    }
    FillToNormalSubsequence();
}

void MainMenuTutorialSave::FillToNormalSubsequence() {
    // Checked before the reward below, so that during a load only a stored click counts here. A
    // player who merely has the reward claimed does not lose the pistol's lesson by it.
    if (!IsDone(MenuStep::IsTutorialStart) && IsDone(MenuStep::IsLootboxClickInBattlePass)) {
        Flag(MenuStep::IsPistolUpgraded) = true;
    }
    if (_links.battlePass->Item(0).revards->IsGeted()) {
        Flag(MenuStep::IsLootboxClickInBattlePass) = true;
    }
    // The steps after the pistol's are no longer taught.
    std::fill(&Flag(MenuStep::IsLootboxReceived), _done.data() + kSteps, true);
}

void MainMenuTutorialSave::Save() const {
    for (std::size_t step = 0; step < kSteps; ++step) {
        Store(kKeys.at(step), _done[step]);
    }
}

}  // namespace overcoat
