/*
 * Describes one moment of the game in plain values that hold no references into the scene.
 * ReadGameState fills them, ToJson writes them out, and the screen names convert both ways for
 * scripts.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "paint/team.h"
#include "platform/math/vector.h"

namespace overcoat::playtest {

// A new screen needs its name at the same position in the table in game_state.cpp.
enum class GameScreen { Loader, Tutorial, Search, Intro, Match, Result, Menu, Box };

GameScreen CurrentScreen();
// The view points at a string literal, so it stays valid for the whole run.
std::string_view NameOf(GameScreen screen);
/// Throws `std::invalid_argument`.
GameScreen ParseScreen(std::string_view name);

struct CharacterState {
    int team = 0;
    Vec3 position;
    float health = 0.0F;
    bool swimming = false;
    std::string gun;
    int kills = 0;
};

/// What the `state` command answers.
struct GameState {
    GameScreen screen = GameScreen::Loader;
    int arena = 0;
    float clock = 0.0F;  ///< Seconds left.
    PerTeam<float> shares{};
    // Empty while no level is being played.
    std::vector<float> towers;               ///< Each owner's paint, by team.
    std::vector<CharacterState> characters;  ///< The player first.
    int coins = 0;
    int cups = 0;
    int wins = 0;
    int matches = 0;
    std::vector<std::string> slots;
    int objects = 0;
    int faults = 0;
};

GameState ReadGameState();
std::string ToJson(const GameState& state);

}  // namespace overcoat::playtest
