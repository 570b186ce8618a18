#include "playtest/script.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "match/lifecycle/level_controller.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/input/input_queue.h"
#include "platform/render/graphics.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/pointer/picking.h"
#include "playtest/game_state.h"
#include "playtest/words.h"
#include "weapons/cards/weapon_manager.h"
#include "weapons/weapon_type.h"

namespace overcoat::playtest {
namespace {

/// Scripts count pixels from the top left, as pictures do.
Vec2 ReadPixel(Words& words) {
    const Vec2 pixel = words.Pair();
    return {pixel.x, Screen::Size().y - pixel.y};
}

nlohmann::json ControlNames() {
    std::vector<std::string> names;
    for (const ui::ReachableControl& control : ui::ReachableControls()) {
        if (std::ranges::find(names, control.name) == names.end()) {
            names.push_back(control.name);
        }
    }
    return names;
}

WeaponType ParseGun(const std::string& name) {
    for (int index = 0; index < kWeaponTypeCount; ++index) {
        const auto type = static_cast<WeaponType>(index);
        if (NameOf(type) == name && type != WeaponType::Roller) {
            return type;
        }
    }
    throw std::invalid_argument("there is no such gun to choose");
}

void StartMatch(Words& words) {
    if (CurrentScreen() != GameScreen::Menu) {
        throw std::runtime_error("a match starts from the menu");
    }
    LevelController& levels = *LevelController::Instance();
    const auto arena = ParseNumber<int>(words.Word());
    if (arena < 1 || arena >= levels.LevelAmount()) {
        throw std::invalid_argument("there is no such arena to choose");
    }
    if (!words.AtEnd()) {
        WeaponManager::SetPlayerWeapon(ParseGun(words.Word()));
    }
    levels.SetLevelNumber(arena);
    Ref<SceneObject>(Scene::Find("battle"))->Get<ui::Button>().onClick();
}

}  // namespace

Script::Script(Runtime& runtime, Answer answer) : _driver(runtime), _answer(std::move(answer)) {
    AddTimeCommands();
    AddInputCommands();
    AddPlayCommands();
    AddDeviceCommands();
    AddQuestions();
    _driver.beforeFrame.Add([this] { _autoplay.Step(); });
    _driver.RunFrame();
}

void Script::Run(std::istream& lines) {
    std::string line;
    // A game that has quit plays no more.
    for (int number = 1; !Runtime::IsQuitRequested() && std::getline(lines, line); ++number) {
        try {
            Execute(Words(line));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}: {}", number, line, error.what()));
        }
    }
}

void Script::Run(const std::string& lines) {
    std::istringstream stream(lines);
    Run(stream);
}

void Script::Execute(Words words) {
    if (words.AtEnd()) {
        return;
    }
    const auto command = _commands.find(words.Word());
    if (command == _commands.end()) {
        throw std::invalid_argument("there is no such command");
    }
    const int faults = Log::FaultCount();
    command->second(words);
    if (!words.AtEnd()) {
        throw std::invalid_argument("there are too many arguments");
    }
    if (Log::FaultCount() != faults) {
        throw std::runtime_error(Log::LastFault());
    }
}

void Script::AddTimeCommands() {
    _commands["wait"] = [this](Words& words) { _driver.RunFor(words.Seconds()); };
    _commands["until"] = [this](Words& words) {
        const GameScreen screen = ParseScreen(words.Word());
        if (!_driver.RunUntil([screen] { return CurrentScreen() == screen; }, words.Seconds())) {
            throw std::runtime_error(fmt::format("the screen is {}", NameOf(CurrentScreen())));
        }
    };
}

void Script::AddInputCommands() {
    _commands["tap"] = [this](Words& words) {
        if (words.AtLast()) {
            _driver.Tap(words.Word());
        } else {
            _driver.Tap(ReadPixel(words));
        }
    };
    _commands["drag"] = [this](Words& words) {
        const Vec2 from = ReadPixel(words);
        _driver.Drag(from, ReadPixel(words));
    };
    _commands["move"] = [](Words& words) { InputQueue::Hold(KeyControl::Move, words.Pair()); };
    _commands["aim"] = [](Words& words) { InputQueue::Hold(KeyControl::Aim, words.Pair()); };
    _commands["dive"] = [](Words& words) {
        InputQueue::Hold(KeyControl::Dive, words.Switch() ? Vec2{0, 1} : Vec2{});
    };
    _commands["type"] = [this](Words& words) {
        if (!Input::IsTyping()) {
            throw std::runtime_error("no field has the focus");
        }
        InputQueue::Type({.text = words.Rest()});
        _driver.RunFrame();
    };
    _commands["back"] = [this](Words&) {
        InputQueue::PressBack();
        _driver.RunFrame();
    };
}

void Script::AddPlayCommands() {
    _commands["match"] = StartMatch;
    _commands["autoplay"] = [this](Words& words) { _autoplay.SetEnabled(words.Switch()); };
    _commands["monkey"] = [this](Words& words) { _monkey.Play(words.Seconds()); };
    _commands["home"] = [this](Words& words) { _wayHome.Go(words.Seconds()); };
}

void Script::AddDeviceCommands() {
    _commands["draw"] = [](Words& words) { Graphics::SkipFrames(!words.Switch()); };
    _commands["pause"] = [](Words&) { Runtime::SetPaused(true); };
    _commands["resume"] = [](Words&) { Runtime::SetPaused(false); };
    _commands["online"] = [](Words& words) { Device::SetOnline(words.Switch()); };
}

void Script::AddQuestions() {
    _commands["shot"] = [](Words& words) { Graphics::ReadFrame().SavePng(words.Rest()); };
    _commands["controls"] = [this](Words&) { _answer(ControlNames().dump()); };
    _commands["state"] = [this](Words&) { _answer(ToJson(ReadGameState())); };
    _commands["timing"] = [this](Words&) {
        const Timing timing = _driver.TakeTiming();
        const nlohmann::ordered_json json{{"frames", timing.frames},
                                          {"seconds", timing.seconds},
                                          {"p50", timing.p50},
                                          {"p99", timing.p99},
                                          {"longest", timing.longest}};
        _answer(json.dump());
    };
}

}  // namespace overcoat::playtest
