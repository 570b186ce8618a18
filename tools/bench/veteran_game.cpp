#include "bench/veteran_game.h"

#include "foundation/save/save_controller.h"
#include "match/lifecycle/level_timer.h"
#include "platform/scene/scene.h"
#include "platform/storage/key_value_store.h"

namespace overcoat::bench {

WeaponType GunFor(int match) {
    const auto gun = static_cast<WeaponType>(match % kWeaponTypeCount);
    return gun == WeaponType::Roller ? WeaponType::Pistol : gun;
}

VeteranGame::VeteranGame(const playtest::Options& options)
    : _runtime({.seed = options.seed, .dataFolder = _dataFolder.Path()}) {
    constexpr int kMatchesPlayed = 100;
    SaveController::SaveToFile({.levelCount = kMatchesPlayed, .isTutorialDone = true});
    KeyValueStore::SetInt("Permissions", 1);  // Agreed at the first start.
    // And went through the menu's tutorial after the first match.
    for (const char* step : {"IsTutorialStart", "IsLootboxClickInBattlePass", "IsPistolUpgraded"}) {
        KeyValueStore::SetInt(step, 1);
    }
    options.Launch();
    _script.emplace(_runtime, [](const std::string&) {});
    GetDriver().TakeTiming();  // The first frame, which follows nothing on the screen.
    Play("until menu 10");
    _launch = GetDriver().TakeTiming();
}

void VeteranGame::EndMatch() {
    Scene::FindAll<LevelTimer>().at(0)->SetDuration(0.0F);
    Play("until result 10");
}

}  // namespace overcoat::bench
