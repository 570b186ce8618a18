#pragma once

#include <functional>
#include <istream>
#include <map>
#include <string>

#include "playtest/autoplay/autoplay.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/way_home.h"

namespace overcoat::playtest {

class Words;

/// Carries out the commands of docs/playtest.md on a run whose game has been launched.
class Script {
public:
    using Answer = std::function<void(const std::string& json)>;

    /// Runs the game's first frame.
    Script(Runtime& runtime, Answer answer);

    /// Runs each line as it arrives. A failed command or a fault throws, naming the line.
    void Run(std::istream& lines);
    void Run(const std::string& lines);

    Driver& GetDriver() { return _driver; }

private:
    void AddTimeCommands();
    void AddInputCommands();
    void AddPlayCommands();
    void AddDeviceCommands();
    void AddQuestions();
    void Execute(Words words);

    Driver _driver;
    Autoplay _autoplay;
    Monkey _monkey{_driver};
    WayHome _wayHome{_driver, _autoplay};
    Answer _answer;
    std::map<std::string, std::function<void(Words&)>> _commands;
};

}  // namespace overcoat::playtest
