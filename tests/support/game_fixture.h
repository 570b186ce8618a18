#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/scene/scene.h"
#include "playtest/game_state.h"
#include "playtest/options.h"
#include "playtest/script.h"
#include "support/runtime_fixture.h"

namespace overcoat {

/// A test of the whole game in its real scenes, played by the commands of docs/playtest.md.
class GameFixture : public RuntimeFixture {
protected:
    /// Quits the game if it runs, and starts it on the same data folder, up to the loader scene.
    /// With `agrees`, it taps "agree" on the first-launch agreement if that shows, which holds the
    /// loader until then.
    void Launch();
    /// `Launch`, and on to the first frame of the gameplay scene.
    void LaunchToGameplay();
    /// `LaunchToGameplay` as a player who has both tutorials behind them.
    void LaunchToMenu();

    /// Commands, one a line. One that fails throws, which fails the test.
    void Play(const std::string& commands) { _script->Run(commands); }
    /// Runs frames, with autoplay if it is on, until `done` holds. Returns whether it did.
    bool PlayUntil(const std::function<bool()>& done, float seconds);

    static playtest::GameState State() { return playtest::ReadGameState(); }
    static bool CanTap(const std::string& control);

    /// The scene's first `T`.
    template <class T>
    static T& The() {
        return *Scene::FindAll<T>().at(0);
    }

    /// The device of the next launch.
    playtest::Options options{.render = false};
    /// With a display, false keeps to the paint passes, which is much quicker.
    bool drawsFrames = true;
    /// Whether a launch gets past the first-launch agreement, as every player who plays on does.
    bool agrees = true;

private:
    std::unique_ptr<playtest::Script> _script;
};

}  // namespace overcoat
