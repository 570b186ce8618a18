/*
 * Takes a match from arena set-up to its result. LoadLevels picks the arena and ShowLevel prepares
 * it; the tutorial then plays at once, while a real match passes through the search screen and the
 * intro, each handing on through a callback wired in Init. An outcome comes from the clock or a
 * knock-out and waits in ScheduleResult before the win or lose path runs; TutorialDone and
 * LeaveLevel end a match without that wait. These endings share HideLevel and ReportFinish, and
 * _phase decides whether leaving and pause events count.
 */
#include "match/lifecycle/level_controller.h"

#include "characters/bot/bot_ai_controller.h"
#include "characters/player/player_input_data.h"
#include "characters/roster/player_win_rank.h"
#include "characters/targets/target_controller.h"
#include "characters/targets/team_controller.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/sound/vibration_controller.h"
#include "foundation/time/method_timer.h"
#include "match/cameras/camera_follow.h"
#include "match/cameras/cameras_controller.h"
#include "match/cameras/canvases_controller.h"
#include "match/hud/ui_controller.h"
#include "match/lifecycle/game_controller.h"
#include "match/lifecycle/level_timer.h"
#include "match/lifecycle/win_counter.h"
#include "match/result/win_controller.h"
#include "match/search/level_presenter.h"
#include "match/search/prepare_controller.h"
#include "match/settings/level_settings.h"
#include "match/towers/tower_helper.h"
#include "match/towers/tower_spawner.h"
#include "match/turrets/turret_spawner.h"
#include "match/turrets/turrets_controller.h"
#include "match/tutorial/tutorial_controller.h"
#include "paint/colors/color_container.h"
#include "paint/colors/water.h"
#include "paint/level.h"
#include "paint/paintable_controller.h"
#include "platform/core/memory.h"
#include "platform/input/input.h"
#include "platform/navigation/navigation.h"
#include "services/events/analityc_timer.h"
#include "services/events/analitycs.h"
#include "weapons/cards/weapon_manager.h"

namespace overcoat {
namespace {

constexpr Team kPlayerTeam = Team::Team1;
constexpr int kTutorialArena = 0;
constexpr int kFirstRealArena = 1;
constexpr float kResultDelay = 2.0F;  ///< Seconds from the outcome to the result screen.

void ShowArenaView(bool show) {
    CamerasController::Cameras()->EnableLevelCamera(show);
    CanvasesController::Canvases()->EnableLevelCanvas(show);
}

Team GetVictoryTeam(int teamIndex) {
    // Checked before the cast, which would turn any int into a Team. With three teams, 0 to 2
    // would pass while -1 and 3 throw.
    if (teamIndex < 0 || teamIndex >= static_cast<int>(kTeamCount)) {
        throw std::out_of_range("Invalit team index: " + std::to_string(teamIndex));
    }
    return static_cast<Team>(teamIndex);
}

}  // namespace

// Zeroes the counters, so saved values have to be set after this call. The callbacks hold a plain
// `this`, so the controller must outlive the parts that keep them.
void LevelController::Init() {
    _levelNumber = 0;
    _levelCount = 0;
    _levelLoop = 0;
    _links.levelTimer->Init([this](int seconds) { _links.uiController->UpdateGameTime(seconds); },
                            [this] { OnTimerEnd(); });
    _links.paintableController->Init([this](const auto& amount) { OnPaintCalculated(amount); });
    _links.turretSpawner->Init();
    // Tutorial() is looked up when a tower falls, not here, because _currentLevel is still empty
    // until the first ShowLevel.
    _links.towerSpawner->Init([this](Team team, Vec3 at) { OnTowerDestroyed(team, at); },
                              [this] { Tutorial().TowerKilled(); });
    // Stops the clock first, or it could run out during the result delay and schedule a second
    // outcome. The [=] callbacks below copy this lambda, so they stay valid after Init returns.
    const auto knockOut = [this](bool win) {
        _links.levelTimer->StopTimer();
        ScheduleResult(win, false);
    };
    _links.charactersController->Init([this] { Tutorial().BotKilled(); }, [=] { knockOut(true); },
                                      [=] { knockOut(false); });
    _links.prepareController->Init([this] { OnPrepareDone(); });
    _links.levelPresenter->OnPresentDone([this] { PlayLevel(); });
    _links.playerInputData->Init();
    _links.levelSettings->Init([this] { LeaveLevel(); });
}

// Passing false also moves the next arena back to the tutorial, overwriting a level number set
// earlier; passing true leaves the number alone. TutorialDone does not set this flag, so
// LoadLevels repeats the tutorial until true is passed here.
void LevelController::SetTutorialDone(bool isTutorialDone) {
    _isTutorialDone = isTutorialDone;
    if (!isTutorialDone) {
        _levelNumber = kTutorialArena;
    }
}

void LevelController::LoadLevels(bool includeGreen) {
    if (_isTutorialDone) {
        ShowLevel(_levelNumber, false, includeGreen);
    } else {
        ShowLevel(kTutorialArena, true, false);
    }
}

// The tutorial flag is set first because SetUpArena reads it for the water and the towers. Colours
// are shuffled before the progress bar and the arena take theirs. The count goes up before
// SaveGame, so the match counts as started even if it is never finished. An index outside the list
// makes at() throw.
void LevelController::ShowLevel(int index, bool isTutorial, bool includeGreen) {
    _isCurrentLevelTutorial = isTutorial;
    ++_levelCount;
    _currentLevel = _links.levels.at(static_cast<std::size_t>(index));
    ColorContainer::Instance()->RanndomizeColors(includeGreen);
    _links.uiController->SetProgressBarColors();
    SetUpArena(*_currentLevel);
    GameController::Instance()->SaveGame();
    // Created after SetUpArena, so the navigation data, towers and move points of this arena are
    // already in place.
    const Roster& roster =
        _links.charactersController->CreateCharacters(kPlayerTeam, *_currentLevel, isTutorial);
    _links.analitycTimer->ResetTimer();
    if (isTutorial) {
        BeginTutorial();
    } else {
        BeginSearch(roster);
    }
}

void LevelController::SetUpArena(Level& level) {
    level.Init();
    level.Object().SetActive(true);
    level.ActivateLevel([] {});
    for (const auto& paintable : level.PaintableObjects()) {
        _links.paintableController->SetPaintablesCustomColor(level.BorderColor());
        _links.paintableController->AddPaintale(*paintable);
    }
    _links.paintableController->SetTeams(level.SpawnPoints());
    _links.water->SetGlassRenderer(level.GlassRenderer());
    _links.water->SetShadow(level.ShadowTexture(), level.ShadowTiling());
    _links.water->SetRandColor(_isCurrentLevelTutorial);
    // Sets the clock without starting it; PlayLevel does that once the search and the intro are
    // over.
    _links.levelTimer->SetDuration(static_cast<float>(level.LevelDuration()));
    _links.turretSpawner->CreateTurrets(level);
    _links.towerSpawner->CreateTowers(kPlayerTeam, level, _isCurrentLevelTutorial);
    for (const auto& point : level.MovePoints()) {
        _links.botAiController->AddMovePoint(*point);
    }
    Navigation::SetData(level.GetNavMeshData());
}

// Skips the search screen and the intro. PlayLevel comes before StartTutorial, so input and
// characters are already active when the first stage begins. The start event carries fixed values,
// loop 1 and the pistol, in place of _levelLoop and the player's weapon.
void LevelController::BeginTutorial() {
    Analitycs::LevelStartedY(kTutorialArena, _levelCount, 1, "tutorial", WeaponType::Pistol);
    FirstLevelHack();
    _links.paintableController->EnablePainting();
    PlayLevel();
    Tutorial().StartTutorial();
    ShowArenaView(true);
}

// Looks the component up on each call, so the result follows _currentLevel. Call it only after
// ShowLevel has set an arena.
TutorialController& LevelController::Tutorial() const {
    return _currentLevel->Object().Get<TutorialController>();
}

// Returns with the search screen up; the match goes on in OnPrepareDone when the prepare
// controller reports back. The camera stops following here and resumes in PlayLevel.
void LevelController::BeginSearch(const Roster& roster) {
    _phase = Phase::Search;
    _links.levelPresenter->SetPresentPoints(_currentLevel->PresentPoints());
    _links.uiController->UpdateGameTime(_currentLevel->LevelDuration());
    _links.cameraFollow->DisableFollow();
    _links.prepareController->SetCharacters(roster);
    _links.prepareController->ShowPrepare();
    _links.botAiController->SetPlayerTeam(kPlayerTeam);
    FirstLevelHack();

    // The helper is enabled last, after it has its towers, teleport points and bots. Those come
    // from CreateTowers and CreateCharacters, which ShowLevel has already run.
    TowerHelper& helper = *_links.towerHelper;
    helper.SetPlayerTeam(kPlayerTeam);
    helper.SetTowers(_links.towerSpawner->CurentTowers());
    helper.SetTeleportPoints(_currentLevel->TeleportPoints());
    helper.SetBots(_links.charactersController->CurrentBots());
    helper.EnableTowerHelper();
    Analitycs::LevelStartedY(_levelNumber, _levelCount, _levelLoop,
                             fmt::format("arena_{}", _levelNumber), WeaponManager::PlayerWeapon());
}

// Switches every assist off, whatever the line says: the player can always lose.
void LevelController::FirstLevelHack() {
    Log::Info("enable level hack = {}", _hasWinLevels ? "False" : "True");
    _links.botAiController->EnableWinHack(false);
    TargetController::EnableWinHack(false);
    TargetController::SetPLayerTeam(kPlayerTeam);
    _links.paintableController->EnableWinHack(false);
}

// Painting is enabled before the intro starts, and play waits for the presenter's callback to
// PlayLevel.
void LevelController::OnPrepareDone() {
    _phase = Phase::Intro;
    ShowArenaView(true);
    _links.uiController->ShowProgressBar(_currentLevel->TeamCount(),
                                         _currentLevel->LevelDuration());
    _links.paintableController->EnablePainting();
    _links.levelPresenter->StartPresent();
    // What the search screen was done with, before the arena's first frames.
    ReturnFreedMemory();
}

void LevelController::PlayLevel() {
    _phase = Phase::Play;
    Input::SetMultiTouch(true);
    // The tutorial gets neither the settings icon nor a running clock, so time cannot end it.
    if (!_isCurrentLevelTutorial) {
        _links.levelSettings->EnableIcon(true);
        _links.levelTimer->StartTimer();
    }
    _links.playerInputData->EnabaleInput();
    _links.cameraFollow->EnableFollow();
    _links.charactersController->ActivateCharacters();
    _links.analitycTimer->StartTimer();
    // What the intro's first frames of the arena were done with.
    ReturnFreedMemory();
}

void LevelController::TutorialStageStarted(const std::string& name, int index) {
    Analitycs::TutorialStepStarted(index, name);
}

void LevelController::TutorialStageDone(const std::string& name, int index) {
    // Whole seconds, cut off rather than rounded: 7.9 is reported as 7.
    Analitycs::TutorialStepDone(index, name, static_cast<int>(_links.analitycTimer->StageTime()));
}

void LevelController::OnPaintCalculated(const PerTeam<float>& amount) {
    // The tutorial skips OnPrepareDone, where the progress bar is shown, so there is no bar to
    // update.
    if (!_isCurrentLevelTutorial) {
        _links.uiController->UpdateProgressBar(amount);
    }
}

// Takes the whole team out along with its tower: helper entry, team state, paint, characters and
// turrets. It schedules no result; a knock-out reaches ScheduleResult through the callbacks that
// Init gave the characters controller.
void LevelController::OnTowerDestroyed(Team team, Vec3 position) {
    _links.towerHelper->RemoveTower(team);
    TeamController::KillTeamCompletely(team);
    _links.paintableController->PaintDeadTeam(team, position);
    _links.charactersController->DestroyTeamCharacters(team);
    _links.turretSpawner->DeactivateTeamTurrets(team);
    TurretsController::EmptyTeamTurrets(team);
}

// The winner is read from the progress bar before anything is destroyed, so an invalid index
// throws with the characters still in place. Only the winner's characters stay for the delay
// before the result.
void LevelController::OnTimerEnd() {
    const Team winner = GetVictoryTeam(_links.uiController->GetVictoryTeamIndex());
    _links.charactersController->DestroyTeamCharactersExclude(winner);
    ScheduleResult(winner == kPlayerTeam, true);
}

// A second outcome within the delay replaces the first.
void LevelController::ScheduleResult(bool win, bool timerLeft) {
    // Changed now rather than when the result shows, so LeaveLevel refuses throughout the delay.
    _phase = Phase::Ending;
    const auto result = win ? &LevelController::PlayerTeamWin : &LevelController::PlayerTeamLose;
    // bind_front fixes only the object; timerLeft is handed over when the delay is up and picks
    // the reason that is reported.
    MethodTimer::Timer()->InvokeFunction(std::bind_front(result, this), kResultDelay, timerLeft);
}

// HideLevel destroys the characters before ReportFinish reads kills and deaths, so the characters
// controller must keep both counts past DestroyCharacters. SaveGame follows the changes to rank,
// wins, level number and flag, so that it sees them all.
void LevelController::PlayerTeamWin(bool timerLeft) {
    HideLevel();
    _links.playerWinRank->IncreaseWinRank();
    SoundController::Sounds()->PlayVictirySound();
    VibrationController::Instance()->VibrateVictory();
    _links.winCounter->IncreaseWinsCount();
    ReportFinish(true, timerLeft ? "more_paint" : "destroy_all_towers");
    IncreaseLevelNumber();
    _hasWinLevels = true;
    GameController::Instance()->SaveGame();
    _links.winController->ShowWinField(_links.charactersController->GetPlayerTeam(), false);
}

// A loss moves on to the next arena just as a win does; the rank goes down and the win count
// stays.
void LevelController::PlayerTeamLose(bool timerLeft) {
    HideLevel();
    _links.playerWinRank->DecreaseWinRank();
    SoundController::Sounds()->PlayLoseSound();
    VibrationController::Instance()->VibrateDefeat();
    ReportFinish(false, timerLeft ? "less_paint" : "player_tower_destroyed");
    IncreaseLevelNumber();
    _links.winController->ShowLoseField(_links.charactersController->GetPlayerTeam());
}

// Runs at once, without the result delay. The report uses a fixed 1 kill and 0 deaths instead of
// the counted ones.
void LevelController::TutorialDone() {
    _links.charactersController->DestroyTeamCharactersExclude(kPlayerTeam);
    HideLevel();
    _links.winCounter->IncreaseWinsCount();
    SoundController::Sounds()->PlayVictirySound();
    ReportFinish(true, "tutorial_done", 1, 0);
    IncreaseLevelNumber();
    _links.winController->ShowWinField(_links.charactersController->GetPlayerTeam(), true);
}

// The level number stays, so the next LoadLevels shows the same arena again, and the rank is
// untouched. HideLevel does not stop the clock, which would otherwise still call OnTimerEnd in the
// menu.
void LevelController::LeaveLevel() {
    // The result that is on its way needs the match.
    if (_phase != Phase::Play) {
        return;
    }
    HideLevel();
    _links.levelTimer->StopTimer();
    ReportFinish(false, "leave_match");
    GameController::Instance()->GoToMaintMenu(false);
}

void LevelController::ReportFinish(bool win, const std::string& reason) {
    const CharactersController& characters = *_links.charactersController;
    ReportFinish(win, reason, characters.KillsCount(), characters.DeathCount());
}

// Reads the match length before stopping the timer that measures it. Going Idle here ends pause
// reporting and is part of every ending.
void LevelController::ReportFinish(bool win, const std::string& reason, int kills, int deaths) {
    Analitycs::LevelFinishedY(LevelSeconds(), win, reason, kills, deaths);
    _phase = Phase::Idle;
    _links.analitycTimer->StopTimer();
}

void LevelController::HideLevel() {
    Input::SetMultiTouch(false);
    _links.levelSettings->EnableIcon(false);
    _links.levelSettings->Close();
    _links.playerInputData->DisableInput();
    _links.uiController->HideProgressBar();
    _links.towerHelper->Clear();
    _links.towerHelper->DisableTowerHalper();
    // The callback holds its own reference to the arena, so it switches off the one being left
    // even if _currentLevel has changed by the time it runs.
    _currentLevel->DeactivateLevel([level = _currentLevel] {
        level->Object().SetActive(false);
        ReturnFreedMemory();
    });
    _links.charactersController->DestroyCharacters();
    _links.paintableController->DisablePaintables();
    _links.turretSpawner->RemoveAllTurrets();
    _links.towerSpawner->RemoveAllTowers();
    _links.botAiController->ClearAll();
    _links.cameraFollow->DisableFollow();
    ShowArenaView(false);
}

// Wraps past the tutorial arena: with four arenas the number goes 0, 1, 2, 3, 1, and the loop
// count rises at the wrap. The list needs at least two arenas, or the number points past its end.
void LevelController::IncreaseLevelNumber() {
    if (_levelNumber < LevelAmount() - 1) {
        ++_levelNumber;
    } else {
        _levelNumber = kFirstRealArena;
        ++_levelLoop;
    }
}

int LevelController::LevelSeconds() const {
    return static_cast<int>(_links.analitycTimer->LevelTime());
}

void LevelController::OnAppPause(bool paused) {
    // Search, intro and the result delay count as in a match, not just play.
    if (_phase == Phase::Idle) {
        return;
    }
    if (paused) {
        const CharactersController& characters = *_links.charactersController;
        Analitycs::OnPaused(LevelSeconds(), characters.KillsCount(), characters.DeathCount());
    } else {
        Analitycs::OnReturnToGame();
    }
}

}  // namespace overcoat
