/*
 * Starts the game for a test and brings it to the loader, the gameplay scene or the menu, each
 * stage building on the one before.
 */
#include "support/game_fixture.h"

#include "app/start.h"
#include "foundation/save/save_controller.h"
#include "platform/render/graphics.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/pointer/picking.h"

namespace overcoat {

void GameFixture::Launch() {
    // The script is tied to a run, so the old one goes before Restart and a new one is made
    // afterwards.
    _script.reset();
    Restart(options.seed);
    options.Launch();
    Graphics::SkipFrames(!drawsFrames);
    _script = std::make_unique<playtest::Script>(CurrentRun(), [](const std::string&) {});
    if (agrees && CanTap("agree")) {
        Play("tap agree");
    }
}

void GameFixture::LaunchToGameplay() {
    constexpr float kLongestLoading = 10.0F;
    Launch();
    // A failed ASSERT returns from this function only; LaunchToMenu would still go on to its wait.
    ASSERT_TRUE(PlayUntil(IsGameplayLoaded, kLongestLoading));
}

void GameFixture::LaunchToMenu() {
    // Progress is seeded only when there is no save, so a later launch keeps what the test has
    // achieved.
    if (!SaveController::IsSaveExist()) {
        SaveController::SaveToFile({.level = 1, .isTutorialDone = true});
        for (const char* step :
             {"IsTutorialStart", "IsLootboxClickInBattlePass", "IsPistolUpgraded"}) {
            KeyValueStore::SetInt(step, 1);
        }
        KeyValueStore::SetInt("Permissions", 1);  // Agreed at the first start.
    }
    LaunchToGameplay();
    // The menu's buttons are off for its first half second.
    Play("wait 0.55");
}

bool GameFixture::PlayUntil(const std::function<bool()>& done, float seconds) {
    return _script->GetDriver().RunUntil(done, seconds);
}

bool GameFixture::CanTap(const std::string& control) {
    return ui::FindControl(control).has_value();
}

}  // namespace overcoat
