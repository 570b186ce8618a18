#include "playtest/way_home.h"

#include <fmt/format.h>

#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/ui/pointer/picking.h"
#include "playtest/autoplay/autoplay.h"
#include "playtest/driver.h"
#include "playtest/game_state.h"

namespace overcoat::playtest {
namespace {

constexpr float kRest = 0.3F;  ///< Seconds between two taps.
/// Seconds for which the menu must stay free: its tutorial may take over after a pause.
constexpr float kSettlingTime = 2.0F;

constexpr std::array<std::string_view, 7> kExits{"agree", "close", "accept", "next",
                                                 "ok",    "later", "lose-it"};
constexpr std::array<std::string_view, 2> kNeverTapped{"quit", "battle"};

template <class Names>
bool IsAmong(const Names& names, const ui::ReachableControl& control) {
    return std::ranges::find(names, control.name) != names.end();
}

std::vector<ui::ReachableControl> UsableControls() {
    std::vector<ui::ReachableControl> controls = ui::ReachableControls();
    std::erase_if(controls, [](const auto& control) { return !control.usable; });
    return controls;
}

bool CanStartBattle() {
    const auto controls = UsableControls();
    return CurrentScreen() == GameScreen::Menu && Time::Scale() == 1.0F &&
           std::ranges::count(controls, "battle", &ui::ReachableControl::name) > 0;
}

std::string DescribeDeadEnd() {
    std::vector<std::string> names;
    for (const ui::ReachableControl& control : UsableControls()) {
        names.push_back(control.name);
    }
    return fmt::format("a dead end: the screen is {}, the time scale {}, the controls [{}]",
                       NameOf(CurrentScreen()), Time::Scale(), fmt::join(names, ", "));
}

}  // namespace

void WayHome::Go(float seconds) {
    const bool wasPlaying = _autoplay.IsEnabled();
    _autoplay.SetEnabled(true);
    const std::int64_t lastFrame = Time::Frame() + RoundToInt(seconds / Driver::kFrameSeconds);
    while (_driver.RunUntil(std::not_fn(CanStartBattle), kSettlingTime)) {
        if (Time::Frame() >= lastFrame || Runtime::IsQuitRequested()) {
            throw std::runtime_error(DescribeDeadEnd());
        }
        TapSomething();
        _driver.RunFor(kRest);
    }
    _autoplay.SetEnabled(wasPlaying);
}

void WayHome::TapSomething() {
    std::vector<ui::ReachableControl> controls = UsableControls();
    std::erase_if(controls, [](const auto& control) { return IsAmong(kNeverTapped, control); });
    const auto exit = std::ranges::find_if(
        controls, [](const auto& control) { return IsAmong(kExits, control); });
    const GameScreen screen = CurrentScreen();
    const bool isPlaying = screen == GameScreen::Match || screen == GameScreen::Tutorial;
    if (exit != controls.end()) {
        _driver.Tap(exit->pixel);
    } else if (!isPlaying && !controls.empty()) {
        _driver.Tap(controls.at(_random.Range(0, static_cast<int>(controls.size()))).pixel);
    }
}

}  // namespace overcoat::playtest
