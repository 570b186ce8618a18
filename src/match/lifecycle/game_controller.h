#pragma once

#include <vector>

#include "foundation/objects/singleton.h"
#include "platform/content/content_fields.h"

namespace overcoat {

class CameraFollow;
class LevelController;
class LootBox;
class LootboxSlotsController;
class LootSO;
class MainMenuController;
class MainMenuTutorialSave;
class NameField;
class PersonalLootboxTimer;
class PlayerWinRank;
class RateAs;
class SplashCotroller;
class WinController;
class WinCounter;

/// Starts the gameplay scene, hands the player between the menu and matches, and is the one
/// place through which progress and loot are saved or cleared.
class GameController : public MonoSingleton<GameController> {
public:
    struct Settings {
        bool loadTutorial = true;       ///< False skips the first-match tutorial.
        bool clearSaveOnStart = false;  ///< Deletes every save at each start.
        bool clearSettingsOnStart = false;
        CONTENT_FIELDS(loadTutorial, clearSaveOnStart, clearSettingsOnStart)
    };

    struct Links {
        Ref<SplashCotroller> splashCotroller;
        Ref<LevelController> levelController;
        Ref<WinController> winController;
        Ref<NameField> nameField;
        Ref<MainMenuController> mainMenu;
        Ref<WinCounter> winCounter;
        Ref<CameraFollow> cameraFollow;
        Ref<SceneObject> lootBoxScene;  ///< On while the menu shows.
        Ref<PlayerWinRank> playerWinRank;
        Ref<RateAs> rateAs;
        Ref<LootboxSlotsController> lootboxSlotsController;
        Ref<LootBox> lootBox;
        Ref<MainMenuTutorialSave> mainMenuTutorialSave;
        std::vector<Ref<LootSO>> lootsSO;  ///< In the order of the loot file's entries.
    };

    explicit GameController(const Settings& settings) : _settings(settings) {}
    void Link(Links links) { _links = std::move(links); }

    /// The battle button. The match that follows the tutorial is the "first level".
    void LoadNextLevel(bool isFirstLevel);
    /// With `loadNext`, the tutorial has ended and the first real match starts instead of the menu.
    void GoToMaintMenu(bool loadNext);

    void SaveGame();
    void SaveLoot();
    void SaveLootBox(const std::vector<Ref<PersonalLootboxTimer>>& personalLootboxTimers);
    void SaveLootBox(const PersonalLootboxTimer& personalLootboxTimer, int boxIndex);
    void ClearSaveFile();
    void ResetLootSOSave();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void InitializeGame();
    void LoadLoot();
    /// False on a first start.
    bool LoadProgress();
    void TryLoadTutorial(bool firstStart);

    Settings _settings;
    Links _links;
};

}  // namespace overcoat
