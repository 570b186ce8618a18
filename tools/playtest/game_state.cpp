#include "playtest/game_state.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "app/start.h"
#include "characters/model/character.h"
#include "characters/model/character_healt.h"
#include "platform/scene/scene.h"
#include "weapons/weapon.h"

namespace overcoat::playtest {
namespace {

constexpr std::array<std::string_view, 8> kScreenNames{"loader", "tutorial", "search", "intro",
                                                       "match",  "result",   "menu",   "box"};

CharacterState ReadCharacter(const Character& character) {
    return {static_cast<int>(character.GetTeam()),
            character.Position(),
            character.GetHealth().CurrentHealth(),
            character.IsSwimming(),
            std::string(NameOf(character.GetWeapon().Type())),
            character.KillsAmount()};
}

/// Three decimals are plenty, and spare the reader a float's noise.
double Rounded(float value) {
    constexpr double kSteps = 1000.0;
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
    return IsGameplayLoaded() ? GameScreen::Match : GameScreen::Loader;
}

std::string_view NameOf(GameScreen screen) {
    return kScreenNames.at(static_cast<std::size_t>(screen));
}

GameScreen ParseScreen(std::string_view name) {
    const auto found = std::ranges::find(kScreenNames, name);
    if (found == kScreenNames.end()) {
        throw std::invalid_argument("there is no such screen");
    }
    return static_cast<GameScreen>(found - kScreenNames.begin());
}

GameState ReadGameState() {
    GameState state{.screen = CurrentScreen()};
    for (const Character* character : Scene::FindAll<Character>()) {
        if (character->IsAlive()) {
            state.characters.push_back(ReadCharacter(*character));
        }
    }
    state.objects = Scene::ObjectCount();
    state.faults = Log::FaultCount();
    return state;
}

std::string ToJson(const GameState& state) {
    using Json = nlohmann::ordered_json;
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
    return json.dump();
}

}  // namespace overcoat::playtest
