/*
 * Builds the whole gameplay scene as a list of small steps, so that a loading screen can run them
 * one at a time. A single `GameplayBuilder` lives through the steps and keeps the results of each
 * area, which later areas take as links; the order of the calls is therefore fixed.
 * `GameplaySceneSteps` creates that builder in its first step and drops it in its last. Between
 * them it also slips in steps that load models, flip books and, when the tutorial comes first,
 * parts of its arena.
 */
#include "scenes/gameplay_scene.h"

#include <memory>
#include <optional>

#include "characters/bot/bot_ai_controller.h"
#include "characters/player/player.h"
#include "characters/player/player_input_data.h"
#include "foundation/save/save_controller.h"
#include "match/cameras/camera_follow.h"
#include "match/cameras/cameras_controller.h"
#include "match/lifecycle/arena_preparer.h"
#include "match/lifecycle/arena_uploader.h"
#include "match/lifecycle/game_controller.h"
#include "match/lifecycle/level_controller.h"
#include "match/lifecycle/level_timer.h"
#include "match/lifecycle/win_counter.h"
#include "match/result/win_controller.h"
#include "match/search/level_presenter.h"
#include "match/search/prepare_controller.h"
#include "match/turrets/turret_spawner.h"
#include "paint/level.h"
#include "platform/content/content.h"
#include "platform/render/components/camera.h"
#include "platform/scene/scene.h"
#include "progression/loot/loot_container.h"
#include "progression/settings/name_field.h"
#include "scenes/arena/arena_textures.h"
#include "scenes/arena/arenas.h"
#include "scenes/characters/characters.h"
#include "scenes/characters/display_character.h"
#include "scenes/loot/loot_services.h"
#include "scenes/loot/loot_table.h"
#include "scenes/match/hud.h"
#include "scenes/match/result_screen.h"
#include "scenes/match/search_screen.h"
#include "scenes/match/towers.h"
#include "scenes/match/turrets.h"
#include "scenes/menu/debug_panels.h"
#include "scenes/menu/main_menu.h"
#include "scenes/menu/settings_dialogs.h"
#include "scenes/paint/flip_books.h"
#include "scenes/paint/level_cameras.h"
#include "scenes/paint/paint_services.h"
#include "scenes/services/rate_popup.h"
#include "scenes/shared/shared_services.h"
#include "scenes/track/reward_track.h"
#include "scenes/tutorial/tutorial_course.h"
#include "scenes/weapons/character_weapons.h"
#include "scenes/weapons/weapon_services.h"
#include "services/profile/rate_as.h"

namespace overcoat {
namespace {

/// Builds the scene's areas one after another, and hands each what it needs of the others.
class GameplayBuilder {
public:
    // Goes first of the areas: the paint services need the level camera, and nearly every later
    // area uses something made here.
    void BuildWorld() {
        _shared = BuildSharedServices(_root);
        _cameras = BuildLevelCameras(_root);
        _paint = BuildPaintServices(_root, *_cameras.levelCamera);
    }

    // Has to precede `BuildPeople`, which takes the health item from the loot table.
    void BuildArmoury() {
        _lootTable = BuildLootTable(_root);
        BuildWeaponServices(_root);
    }

    void BuildPeople() {
        _characters = BuildCharacters(_root, _lootTable->GetHealth().Loot());
        // The follow camera was made with the world, before there was a player to follow, so it
        // gets its target here.
        _cameras.follow->SetFollowTransform(_characters.player->Object());
    }

    // The win counter is a member made with the builder, so it is there already, though no step
    // builds it.
    void BuildLoot() {
        _loot = BuildLootServices(
            _root, {_lootTable, _winCounter, _cameras.controller, _paint.lightSettings});
    }

    void BuildMenu() {
        _menu = BuildMainMenu(_root, {_loot, _cameras.controller, _characters.stats});
        _track = BuildRewardTrack(_root, _menu, _loot);
        // The controller is linked in two goes: the skins now that the shop exists, and the kill
        // feed and timer in `BuildMatch`.
        _characters.controller->Link(_menu.shop.skins);
    }

    void BuildMatch() {
        SceneObject& match = _root.AddChild("Match");
        BotAiController& botAi = *_characters.botAi;
        const Towers towers = BuildTowers(match, {_characters.player, botAi, _cameras.shake});
        const Hud hud = BuildHud(match, *_characters.input);
        auto& timer = match.Add<LevelTimer>();
        _characters.controller->Link(hud.killFeed, timer);

        // Created here but linked at the end of this function. The result screen and the two arena
        // helpers need a reference to it, while its own links need the result screen, so neither
        // could be finished first.
        _levelController = match.Add<LevelController>();
        _result = BuildResultScreen(match, *_levelController, *_cameras.controller, _loot, _track);
        // Captures the player's reference by value, so the callback does not depend on this
        // builder, which is gone once loading ends.
        const auto buildCourse = [player = _characters.player](SceneObject& arena) {
            BuildTutorialCourse(arena, *player);
        };
        const std::vector<Ref<Level>> levels = BuildArenas(_root, buildCourse);
        // The first arena is the tutorial, so the list must not be empty and its order matters.
        _tutorial = levels.front();
        // Gets every arena but the tutorial: of four levels it is given the last three.
        match.Add<ArenaPreparer>(
            ArenaPreparer::Links{_levelController, {std::next(levels.begin()), levels.end()}});
        match.Add<ArenaUploader>(ArenaUploader::Links{_levelController, _cameras.levelCamera});
        // Some links are built in place, in the order written: the turrets, then the search
        // screen, then the level presenter.
        _levelController->Link({
            .levels = levels,
            .paintableController = _paint.paintableController,
            .charactersController = _characters.controller,
            .turretSpawner = BuildTurrets(match, botAi),
            .towerSpawner = towers.spawner,
            .botAiController = botAi,
            .prepareController = BuildSearchScreen(match),
            .winController = _result,
            .uiController = hud.uiController,
            .levelTimer = timer,
            .analitycTimer = _shared.analitycTimer,
            .water = _paint.water,
            .towerHelper = towers.helper,
            .winCounter = _winCounter,
            .cameraFollow = _cameras.follow,
            .levelPresenter = match.Add<LevelPresenter>(_tuning.Read<float>("introShadowDistance"),
                                                        _cameras.follow),
            .playerWinRank = _characters.winRank,
            .playerInputData = _characters.input,
            .levelSettings = hud.levelSettings,
        });
    }

    /// Last, so that all the rest has had its first-frame hook when the game starts up.
    void BuildGameController() {
        BuildDebugPanels(_root, *_loot.wallet, *_winCounter);
        RateAs& rateAs = BuildRatePopup(_root);
        // The result screen was built in `BuildMatch`, before this popup existed, so the link is
        // made afterwards.
        _result->LinkRateAs(rateAs);
        _root.Add<GameController>(_tuning.Read<GameController::Settings>("start"))
            .Link({
                .splashCotroller = _paint.splashCotroller,
                .levelController = _levelController,
                .winController = _result,
                .mainMenu = _menu.controller,
                .nameField = BuildNameEntry(_root),
                .winCounter = _winCounter,
                .cameraFollow = _cameras.follow,
                .lootBoxScene = _loot.lootBoxScene,
                .playerWinRank = _characters.winRank,
                .lootboxSlotsController = _loot.slots,
                .lootBox = _loot.lootBox,
                .lootContainer = _lootTable,
                .rateAs = rateAs,
            });
    }

    /// Builds a part of the tutorial's arena ahead of a first start, which shows it at once.
    void PrepareTutorial() { _tutorial->BuildNextStep(); }

private:
    // Members are initialised from top to bottom, and the win counter is added to `_root`, so the
    // scene must stay declared above it.
    const ContentNode _tuning = Content::Load("tuning/match.json");
    SceneObject& _root = Scene::Create("Gameplay");
    Ref<WinCounter> _winCounter = _root.Add<WinCounter>();
    // From here on the members stay empty until their step fills them, and a step that runs too
    // early would use an empty reference.
    SharedServices _shared;
    LevelCameras _cameras;
    PaintServices _paint;
    Ref<LootContainer> _lootTable;
    Characters _characters;
    LootServices _loot;
    MainMenu _menu;
    RewardTrack _track;
    Ref<LevelController> _levelController;
    Ref<WinController> _result;
    Ref<Level> _tutorial;
};

/// As the game controller decides it at its start: the tutorial comes first on a first start and
/// after one that was left unfinished.
bool TutorialComesFirst() {
    // The second question is asked only if there is a save. No save gives true, a save without the
    // tutorial done gives true, and a save with it done gives false.
    return !SaveController::IsSaveExist() || !SaveController::CheckOnlyTutorialDone();
}

}  // namespace

// The builder sits in an optional behind a shared pointer, because the steps are copyable actions
// that must all reach the same one. The optional stays empty until the first step runs, so calling
// this function creates no scene.
std::vector<Action> GameplaySceneSteps() {
    // Made by the first step, so that everything it builds belongs to the new scene.
    auto builder = std::make_shared<std::optional<GameplayBuilder>>();
    // These ten steps must run in this order. The two model loaders come before `BuildPeople` so
    // that it finds the models already read.
    std::vector<Action> steps{
        [builder] { builder->emplace().BuildWorld(); },
        [builder] { (*builder)->BuildArmoury(); },
        PrepareCharacterModels,
        PrepareWeaponModels,
        [builder] { (*builder)->BuildPeople(); },
        [builder] { (*builder)->BuildLoot(); },
        [builder] { (*builder)->BuildMenu(); },
        [builder] { (*builder)->BuildMatch(); },
        WarmPaintPasses,
        // Behind the loading screen rather than in the first arena's build, where it took 6 to 7
        // ms of a menu frame.
        [] { PaintLumps(); },
    };
    // Their meshes take long to make, so they are made over frames.
    constexpr std::size_t kFlipBookParts = 3;
    // Parts 0, 1 and 2 of 3, one to a step. The lambda copies `part`, as the loop has ended long
    // before the step runs.
    for (std::size_t part = 0; part < kFlipBookParts; ++part) {
        steps.emplace_back([part] { PrepareFlipBooks(part, kFlipBookParts); });
    }
    // Decided while the list is made, not when the steps run.
    if (TutorialComesFirst()) {
        // A part a frame. Not its course, whose signs take the colours of the teams, which the
        // scene's colour container gives only once it has begun.
        constexpr int kArenaParts = 5;
        // Five copies of one action. They do different work because each call builds the arena's
        // next step. They need `BuildMatch` to have run, as it sets `_tutorial`.
        steps.insert(steps.end(), kArenaParts, [builder] { (*builder)->PrepareTutorial(); });
    }
    // The list comes to 14 steps, or 19 with the tutorial's five.
    steps.emplace_back([builder] {
        (*builder)->BuildGameController();
        // Destroys the builder but not the scene, which it holds by plain reference. The other
        // steps share this optional, so none of them may run again after this one.
        builder->reset();
    });
    return steps;
}

}  // namespace overcoat
