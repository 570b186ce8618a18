/*
 * Takes a snapshot of the running game and writes it as JSON. The screen is derived from the
 * level's phase and from which windows are open, and it can be read before gameplay has loaded.
 * Progress and match values come from objects in the scene, so they are read only after loading.
 * Names of screens and slot states come from tables indexed by the enums' values, which ties the
 * order of each table to its enum.
 */
#include "playtest/game_state.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "app/start.h"
#include "characters/bot/bot.h"
#include "characters/model/character_healt.h"
#include "characters/player/player.h"
#include "match/hud/progress_bar.h"
#include "match/lifecycle/level_controller.h"
#include "match/lifecycle/level_timer.h"
#include "match/lifecycle/win_counter.h"
#include "match/result/win_controller.h"
#include "match/towers/tower_paint.h"
#include "match/towers/tower_spawner.h"
#include "paint/level.h"
#include "platform/scene/scene.h"
#include "playtest/scene_lookup.h"
#include "progression/box/box_container.h"
#include "progression/saves/loot_saving_controller.h"
#include "progression/slots/lootbox_slot.h"
#include "progression/slots/lootbox_slots_controller.h"
#include "progression/wallet/wallet.h"
#include "weapons/weapon.h"

namespace overcoat::playtest {
namespace {

// Must keep the order of GameScreen: NameOf indexes it by the enum's value, and ParseScreen casts
// a position in it back to the enum.
constexpr std::array<std::string_view, 8> kScreenNames{"loader", "tutorial", "search", "intro",
                                                       "match",  "result",   "menu",   "box"};

// Indexed by a slot's state. A state past the end throws from `at` and does not read beyond the
// table.
constexpr std::array<std::string_view, 5> kSlotStateNames{"EmptySlot", "WaitForTimerStart",
                                                          "TimerActive", "OpenForADS", "Ready"};

CharacterState ReadCharacter(const Character& character) {
    return {static_cast<int>(character.GetTeam()),
            character.Position(),
            character.GetHealth().CurrentHealth(),
            character.IsSwimming(),
            std::string(NameOf(character.GetWeapon().Type())),
            character.KillsAmount()};
}

void ReadProgress(GameState& state) {
    state.arena = LevelController::Instance()->LevelNumber();
    state.matches = LevelController::Instance()->LevelCount();
    state.coins = InScene<Wallet>().MoneyAmount();
    state.cups = LootSavingController::SaveBattlePassStruct().cupCount;
    state.wins = InScene<WinCounter>().WinsCount();
    for (const Ref<LootboxSlot>& slot : InScene<LootboxSlotsController>().Slots()) {
        state.slots.emplace_back(kSlotStateNames.at(static_cast<std::size_t>(slot->State())));
    }
}

void ReadMatch(GameState& state) {
    state.clock = InScene<LevelTimer>().GetTimeToEnd();
    state.shares = InScene<ProgressBar>().Shares();
    // The clock and shares above are read in every phase. While idle, towers and characters stay
    // empty.
    if (LevelController::Instance()->CurrentPhase() == LevelController::Phase::Idle) {
        return;
    }
    // One entry for each team in the arena, so a team without a tower keeps 0.
    state.towers.resize(LevelController::Instance()->CurrentLevel()->TeamCount());
    for (const Ref<Tower>& tower : InScene<TowerSpawner>().CurentTowers()) {
        const Team team = tower->GetTeam();
        // Placed by the owner's team, which makes the order of the spawner's list irrelevant.
        state.towers.at(IndexOf(team)) = tower->GetTowerPaint().GetAmountOfTeam(team);
    }
    const auto& characters = InScene<CharactersController>();
    // The player goes in before the bots, because readers rely on finding them first.
    state.characters.push_back(ReadCharacter(characters.GetPlayer()));
    for (const Ref<Bot>& bot : characters.CurrentBots()) {
        state.characters.push_back(ReadCharacter(*bot));
    }
}

/// Three decimals are plenty, and spare the reader a float's noise.
double Rounded(float value) {
    constexpr double kSteps = 1000.0;
    // The constant is a double, so the value is widened before rounding: 0.12345 becomes 123.45,
    // then 123, then 0.123. Rounding back into a float would bring the extra digits back.
    return std::round(value * kSteps) / kSteps;
}

template <class Floats>
std::vector<double> AllRounded(const Floats& values) {
    std::vector<double> rounded;
    std::ranges::transform(values, std::back_inserter(rounded), Rounded);
    return rounded;
}

}  // namespace

GameScreen CurrentScreen() {
    // Must come first, since the level controller is dereferenced right after it.
    if (!IsGameplayLoaded()) {
        return GameScreen::Loader;
    }
    const LevelController& levels = *LevelController::Instance();
    switch (levels.CurrentPhase()) {
        case LevelController::Phase::Search:
            return GameScreen::Search;
        case LevelController::Phase::Intro:
            return GameScreen::Intro;
        case LevelController::Phase::Play:
        // The ending still counts as the match or tutorial it belongs to; the result appears only
        // once the phase is idle.
        case LevelController::Phase::Ending:
            return levels.IsCurrentLevelTutorial() ? GameScreen::Tutorial : GameScreen::Match;
        case LevelController::Phase::Idle:
            break;
    }
    // Idle covers three screens. An open box is tested before the result, so it wins if both are
    // showing, and the menu is what remains.
    if (InScene<BoxContainer>().IsOpen()) {
        return GameScreen::Box;
    }
    return InScene<WinController>().IsShown() ? GameScreen::Result : GameScreen::Menu;
}

std::string_view NameOf(GameScreen screen) {
    return kScreenNames.at(static_cast<std::size_t>(screen));
}

GameScreen ParseScreen(std::string_view name) {
    // The match is exact, including case. "intro" is found at position 3, which is
    // GameScreen::Intro.
    const auto found = std::ranges::find(kScreenNames, name);
    if (found == kScreenNames.end()) {
        throw std::invalid_argument("there is no such screen");
    }
    return static_cast<GameScreen>(found - kScreenNames.begin());
}

GameState ReadGameState() {
    GameState state{.screen = CurrentScreen()};
    // Until gameplay has loaded, only the screen, object count and fault count are filled in; the
    // rest keep their defaults.
    if (IsGameplayLoaded()) {
        ReadProgress(state);
        ReadMatch(state);
    }
    state.objects = Scene::ObjectCount();
    state.faults = Log::FaultCount();
    return state;
}

std::string ToJson(const GameState& state) {
    using Json = nlohmann::ordered_json;
    // The ordered type writes keys in the order they are listed here, where the plain one would
    // sort them by name.
    Json characters = Json::array();
    for (const CharacterState& character : state.characters) {
        const auto [x, y, z] = character.position;
        characters.push_back({{"team", character.team},
                              {"position", AllRounded(std::array{x, y, z})},
                              {"health", Rounded(character.health)},
                              {"swimming", character.swimming},
                              {"gun", character.gun},
                              {"kills", character.kills}});
    }
    const Json json{{"screen", NameOf(state.screen)},
                    {"arena", state.arena},
                    {"clock", Rounded(state.clock)},
                    {"shares", AllRounded(state.shares)},
                    {"towers", AllRounded(state.towers)},
                    {"characters", characters},
                    {"coins", state.coins},
                    {"cups", state.cups},
                    {"wins", state.wins},
                    {"matches", state.matches},
                    {"slots", state.slots},
                    {"objects", state.objects},
                    {"faults", state.faults}};
    // Without an indent the dump has no line breaks, so one state is one line of output.
    return json.dump();
}

}  // namespace overcoat::playtest
