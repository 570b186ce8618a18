#pragma once

#include "foundation/objects/singleton.h"
#include "platform/content/content_fields.h"
#include "platform/render/render_settings.h"

namespace overcoat {

class CameraFollow;
class LevelController;
class LootBox;
class LootboxSlotsController;
class LootContainer;
class MainMenuController;
class NameField;
class PlayerWinRank;
class RateAs;
class SplashCotroller;
class WinController;
class WinCounter;

/// Starts the gameplay scene, hands the player between the menu and matches, and is the one
/// place through which progress is saved and every save is cleared.
class GameController : public MonoSingleton<GameController> {
public:
    struct Settings {
        bool loadTutorial = true;       ///< False skips the first-match tutorial.
        bool clearSaveOnStart = false;  ///< Deletes every save at each start.
        bool clearSettingsOnStart = false;
        CONTENT_FIELDS(loadTutorial, clearSaveOnStart, clearSettingsOnStart)
    };

    /// "Medium" with at least 2100 MB of memory, else "Low"; chosen as the gameplay scene is made.
    static QualityLevel QualityForDevice();

    struct Links {
        Ref<SplashCotroller> splashCotroller;
        Ref<LevelController> levelController;
        Ref<WinController> winController;
        Ref<MainMenuController> mainMenu;
        Ref<NameField> nameField;
        Ref<WinCounter> winCounter;
        Ref<CameraFollow> cameraFollow;
        Ref<SceneObject> lootBoxScene;  ///< On while the menu shows.
        Ref<PlayerWinRank> playerWinRank;
        Ref<LootboxSlotsController> lootboxSlotsController;
        Ref<LootBox> lootBox;
        Ref<LootContainer> lootContainer;
        Ref<RateAs> rateAs;
    };

    explicit GameController(const Settings& settings) : _settings(settings) {}
    void Link(Links links) { _links = std::move(links); }

    /// The battle button. The match that follows the tutorial is the "first level".
    void LoadNextLevel(bool isFirstLevel);
    /// With `loadNext`, the tutorial has ended and the first real match starts instead of the menu.
    void GoToMaintMenu(bool loadNext);

    void SaveGame();
    /// Writes every slot as it stands now, and the loot file with them.
    void SaveLootBox();
    void ClearSaveFile();
    void ResetLootSOSave();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void InitializeGame();
    void TryClearSaveOnStart();
    /// False on a first start.
    bool LoadProgress();
    void TryLoadTutorial(bool firstStart);
    void ShowMenu(bool show);

    Settings _settings;
    Links _links;
};

}  // namespace overcoat
