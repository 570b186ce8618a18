/*
 * Starts the game and leads it between the menu and the matches. `OnCreate` chooses the quality
 * and starts the event services; `OnFirstFrame` then settles the saves, initialises the
 * controllers, loads the progress and may go straight into a level on a first start. Later
 * `LoadNextLevel` leads into a match, and the callback given to the win controller leads out of it
 * through `GoToMaintMenu`. The progress itself lives in the other controllers: `LoadProgress`
 * hands it to them and `SaveGame` collects it again.
 */
#include "match/lifecycle/game_controller.h"

#include "characters/roster/player_win_rank.h"
#include "foundation/save/save_controller.h"
#include "foundation/sound/sound_controller.h"
#include "match/cameras/camera_follow.h"
#include "match/lifecycle/level_controller.h"
#include "match/lifecycle/win_counter.h"
#include "match/result/win_controller.h"
#include "match/settings/game_settings.h"
#include "paint/splashes/splash_cotroller.h"
#include "platform/core/build_facts.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/render/render_settings.h"
#include "progression/box/loot_box.h"
#include "progression/loot/loot_container.h"
#include "progression/menu/main_menu_controller.h"
#include "progression/saves/loot_saving_controller.h"
#include "progression/settings/name_field.h"
#include "progression/slots/lootbox_slot.h"
#include "progression/slots/lootbox_slots_controller.h"
#include "progression/slots/personal_lootbox_timer.h"
#include "progression/tutorial/main_menu_tutorial.h"
#include "services/adverts/rq_sdk_manager.h"
#include "services/events/analitycs.h"
#include "services/events/zantorix.h"
#include "services/profile/rate_as.h"

namespace overcoat {
namespace {

constexpr int kMediumQualityMegabytes = 2100;

void ChooseQuality() {
    const QualityLevel quality = GameController::QualityForDevice();
    Log::Info("qualitylevel: {}", quality == QualityLevel::Medium ? "Medium" : "Low");
    RenderSettings::Current().quality = quality;
}

}  // namespace

QualityLevel GameController::QualityForDevice() {
    // The limit itself counts as enough: 2100 gives Medium, 2099 gives Low.
    return Device::MemoryMegabytes() >= kMediumQualityMegabytes ? QualityLevel::Medium
                                                                : QualityLevel::Low;
}

void GameController::OnCreate() {
    Log::Info("{}", BuildFacts::Version());
    ChooseQuality();
    MonoSingleton::OnCreate();
    Log::SetEnabled(true);
    _links.cameraFollow->InitAFVariables();
    Zantorix::Initialize();
    Analitycs::SendOldFinishLevel();
}

void GameController::OnFirstFrame() {
    Input::SetMultiTouch(false);
    InitializeGame();
}

void GameController::InitializeGame() {
    LootSavingController::RewriteToNewSave();
    // A first start that did not finish the tutorial starts again from nothing.
    if (SaveController::IsSaveExist() && !SaveController::CheckOnlyTutorialDone()) {
        ClearSaveFile();
    }
    // Both ways of clearing must come before `LoadLoot` and `LoadProgress`, which would otherwise
    // hand the old values to the controllers.
    TryClearSaveOnStart();
    _links.levelController->Init();
    GameSettings::Initialize(_settings.clearSettingsOnStart);
    _links.splashCotroller->Init();
    // The callback captures `this`, so it must not be called once this object is gone.
    _links.winController->Init([this](bool loadNext) { GoToMaintMenu(loadNext); });
    _links.mainMenu->Init();
    _links.lootContainer->LoadLoot();
    // The argument is evaluated first, so the progress is in place before the tutorial is
    // considered. A missing save makes `LoadProgress` return false, which counts as a first start.
    TryLoadTutorial(!LoadProgress());
}

void GameController::TryClearSaveOnStart() {
    if (_settings.clearSaveOnStart) {
        ClearSaveFile();
    }
}

bool GameController::LoadProgress() {
    const bool exists = SaveController::IsSaveExist();
    // Without a save the struct's defaults, with a level count of 0, are still handed to every
    // controller below.
    const SaveController::SaveStruct progress =
        exists ? SaveController::LoadSaveFile() : SaveController::SaveStruct{.levelCount = 0};
    if (exists) {
        _links.nameField->NameHasChanged();
    }
    LevelController& levels = *_links.levelController;
    levels.SetLevelCount(progress.levelCount);
    levels.SetLevelNumber(progress.level);
    levels.SetLevelLoop(progress.levelLoop);
    levels.SetTutorialDone(progress.isTutorialDone);
    levels.SetHasWinLevels(progress.hasWinLevels);
    _links.winCounter->SetWinsCount(progress.wins);
    _links.playerWinRank->SetWinRank(progress.winRank);
    _links.rateAs->SetRateDone(progress.hasRated);
    return exists;
}

void GameController::TryLoadTutorial(bool firstStart) {
    if (!_settings.loadTutorial) {
        // Overrides what `LoadProgress` has just set: with the tutorial switched off, each start
        // is at level 1, whatever the save holds.
        _links.levelController->SetLevelNumber(1);
        _links.levelController->SetTutorialDone(true);
    } else if (firstStart) {
        SoundController::Sounds()->PlayButtonSound();
        ShowMenu(false);
        _links.levelController->LoadLevels(false);
    }
}

void GameController::LoadNextLevel(bool isFirstLevel) {
    Analitycs::BattleButtonPressed();
    SoundController::Sounds()->PlayButtonSound();
    _links.mainMenu->Hide();
    // The flag is turned round: a first level passes false, as `TryLoadTutorial` does.
    _links.levelController->LoadLevels(!isFirstLevel);
    _links.lootBoxScene->SetActive(false);
    RQSDKManager::Instance()->ShowBanner();
}

void GameController::GoToMaintMenu(bool loadNext) {
    // Saves on both paths, before anything changes. The second save below adds that the tutorial
    // is done, so that a start after this point does not lose it.
    SaveGame();
    if (loadNext) {
        _links.levelController->SetTutorialDone(true);
        SaveGame();
        LoadNextLevel(true);
    } else {
        ShowMenu(true);
        // The result's last picture stays up while the menu's cameras draw their shadows.
        Graphics::PrepareNewCamerasHidden();
    }
}

void GameController::ShowMenu(bool show) {
    if (show) {
        _links.mainMenu->Show();
    } else {
        _links.mainMenu->Hide();
    }
    // The loot box scene goes on and off with the menu; `LoadNextLevel` keeps to the same pairing.
    _links.lootBoxScene->SetActive(show);
}

void GameController::SaveGame() {
    const LevelController& levels = *_links.levelController;
    // These fields mirror those that `LoadProgress` reads. A new one belongs in both places, or it
    // is lost at the next start, and it must stand in the struct's order of declaration, as
    // designated initialisers require.
    SaveController::SaveToFile({.level = levels.LevelNumber(),
                                .levelCount = levels.LevelCount(),
                                .wins = _links.winCounter->WinsCount(),
                                .levelLoop = levels.LevelLoop(),
                                .isTutorialDone = levels.IsTutorialDone(),
                                .winRank = _links.playerWinRank->WinRank(),
                                .hasWinLevels = levels.HasWinLevels(),
                                .hasRated = _links.rateAs->IsRateDone()});
}

void GameController::SaveLootBox() {
    SaveLootTimeStruck entries;
    for (const Ref<LootboxSlot>& slot : _links.lootboxSlotsController->Slots()) {
        // Placed by the slot's own index rather than its position in the list, so the slots'
        // indices must differ or a later slot overwrites an earlier one.
        entries.at(static_cast<std::size_t>(slot->LootBoxIndex())) = slot->Timer().Entry();
    }
    LootSavingController::SaveLootTimerToFile(entries);
    _links.lootContainer->SaveLoot();
}

// At a start this runs before `InitializeGame` has called any `Init`, so the resets here must not
// depend on those calls. The loot container is left out; `ResetLootSOSave` resets that.
void GameController::ClearSaveFile() {
    SaveController::Clear();
    LootSavingController::Clear();
    _links.lootboxSlotsController->ResetSave();
    _links.lootBox->ResetSave();
    MainMenuTutorial::GetInstance()->ResetSave();
}

void GameController::ResetLootSOSave() {
    _links.lootContainer->ResetLoot();
}

}  // namespace overcoat
