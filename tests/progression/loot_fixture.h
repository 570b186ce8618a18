#pragma once

#include "progression/slots/lootbox_dispenser.h"
#include "progression/slots/lootbox_slot.h"
#include "progression/slots/lootbox_slots_controller.h"
#include "progression/slots/personal_lootbox_timer.h"
#include "support/match_fixture.h"

namespace overcoat {

/// The game at its menu, for tests of boxes and upgrades.
class LootFixture : public MatchFixture {
protected:
    using Slots = std::vector<std::string>;

    /// Each test starts the game itself.
    void SetUp() override {}

    /// Starts the game `seconds` after the last start, and waits until the slots are restored.
    void LaunchLater(int seconds = 0) {
        options.date = DateTime::FromSeconds(options.date.ToSeconds() + seconds);
        LaunchToMenu();
        Play("wait 1.5");
    }

    /// What the result screen does after a win.
    static void ReceiveBoxes(int count) {
        for (int i = 0; i < count; ++i) {
            The<LootboxDispenser>().AddLootBox();
            The<LootboxDispenser>().OnPanelClose();
        }
    }

    void StartTimer(int slot) {
        Play("wait 0.5\ntap slot" + std::to_string(slot) + "\nwait 0.5\ntap start-timer\nwait 0.2");
    }

    /// From the advert or the tap that opens a box, to the screen behind it.
    void TakeCards() {
        Play(R"(until box 10
                wait 2.5
                tap card1
                tap 20 20
                tap 20 20
                wait 1
                tap accept
                wait 0.5)");
    }

    static int SecondsLeft(int slot) {
        return The<LootboxSlotsController>().Slot(slot).Timer().TimeInSeconds();
    }
};

}  // namespace overcoat
