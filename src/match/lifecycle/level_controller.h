#pragma once

#include <string>
#include <vector>

#include "characters/roster/characters_controller.h"
#include "foundation/objects/singleton.h"
#include "paint/team.h"

namespace overcoat {

class AnalitycTimer;
class BotAiController;
class CameraFollow;
class Level;
class LevelPresenter;
class LevelSettings;
class LevelTimer;
class PaintableController;
class PlayerInputData;
class PlayerWinRank;
class PrepareController;
class TowerHelper;
class TowerSpawner;
class TurretSpawner;
class TutorialController;
class UIController;
class Water;
class WinController;
class WinCounter;

/// Runs a match: sets an arena up, hands it to the search screen and the intro, starts play,
/// decides every ending and tears the arena down again. The match's other parts report to it.
class LevelController : public MonoSingleton<LevelController> {
public:
    enum class Phase {
        Idle,  ///< In the menu or on the result screen.
        Search,
        Intro,
        Play,
        Ending,  ///< The outcome is decided and the result screen is about to show.
    };

    struct Links {
        std::vector<Ref<Level>> levels;  ///< The tutorial arena, then the real ones.
        Ref<PaintableController> paintableController;
        Ref<CharactersController> charactersController;
        Ref<TurretSpawner> turretSpawner;
        Ref<TowerSpawner> towerSpawner;
        Ref<BotAiController> botAiController;
        Ref<PrepareController> prepareController;
        Ref<WinController> winController;
        Ref<UIController> uiController;
        Ref<LevelTimer> levelTimer;
        Ref<AnalitycTimer> analitycTimer;
        Ref<Water> water;
        Ref<TowerHelper> towerHelper;
        Ref<WinCounter> winCounter;
        Ref<CameraFollow> cameraFollow;
        Ref<LevelPresenter> levelPresenter;
        Ref<PlayerWinRank> playerWinRank;
        Ref<PlayerInputData> playerInputData;
        Ref<LevelSettings> levelSettings;
    };

    void Link(Links links) { _links = std::move(links); }
    void Init();

    /// Starts the next match, or the tutorial while that is not done. `includeGreen` lets the
    /// fourth colour set take part in the shuffle.
    void LoadLevels(bool includeGreen);

    void TutorialStageStarted(const std::string& name, int index);
    void TutorialStageDone(const std::string& name, int index);
    void TutorialDone();

    Phase CurrentPhase() const { return _phase; }
    bool IsCurrentLevelTutorial() const { return _isCurrentLevelTutorial; }
    int LevelAmount() const { return static_cast<int>(_links.levels.size()); }
    /// Empty before the first match.
    Ref<Level> CurrentLevel() const { return _currentLevel; }
    /// The index of the arena being played, or else of the next one.
    int LevelNumber() const { return _levelNumber; }
    /// Matches started, the tutorial included.
    int LevelCount() const { return _levelCount; }
    /// 1 until the list of arenas first wraps.
    int LevelLoop() const { return _levelLoop; }
    bool IsTutorialDone() const { return _isTutorialDone; }
    bool HasWinLevels() const { return _hasWinLevels; }

    void SetLevelNumber(int levelNumber) { _levelNumber = levelNumber; }
    void SetLevelCount(int levelCount) { _levelCount = levelCount; }
    void SetLevelLoop(int levelLoop) { _levelLoop = levelLoop; }
    void SetHasWinLevels(bool hasWinLevels) { _hasWinLevels = hasWinLevels; }
    void SetTutorialDone(bool isTutorialDone);

private:
    void OnAppPause(bool paused) override;

    void ShowLevel(int index, bool isTutorial, bool includeGreen);
    void SetUpArena(Level& level);
    void BeginTutorial();
    /// It is part of the tutorial's arena.
    TutorialController& Tutorial() const;
    void BeginSearch(const Roster& roster);
    void FirstLevelHack();
    void OnPrepareDone();
    void PlayLevel();

    void OnPaintCalculated(const PerTeam<float>& amount);
    void OnTowerDestroyed(Team team, Vec3 position);
    void OnTimerEnd();
    void ScheduleResult(bool win, bool timerLeft);
    void PlayerTeamWin(bool timerLeft);
    void PlayerTeamLose(bool timerLeft);
    void LeaveLevel();
    void ReportFinish(bool win, const std::string& reason);
    void ReportFinish(bool win, const std::string& reason, int kills, int deaths);
    void HideLevel();
    void IncreaseLevelNumber();
    int LevelSeconds() const;

    Links _links;
    Ref<Level> _currentLevel;
    Phase _phase = Phase::Idle;
    int _levelNumber = 0;
    int _levelCount = 0;
    int _levelLoop = 0;
    bool _isTutorialDone = false;
    bool _hasWinLevels = false;
    bool _isCurrentLevelTutorial = false;
};

}  // namespace overcoat
