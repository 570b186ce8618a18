#include "playtest/options.h"

#include <stdexcept>

#include "app/start.h"
#include "platform/device/device.h"
#include "platform/device/device_clock.h"
#include "platform/device/screen.h"
#include "platform/device/services_settings.h"
#include "platform/render/graphics.h"
#include "playtest/words.h"

namespace overcoat::playtest {
namespace {

constexpr int kLargestSide = 8192;  ///< Pixels.

void ParseSize(const std::string& text, Options& options) {
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos) {
        throw std::invalid_argument("the size must be WxH");
    }
    options.width = ParseNumber<int>(text.substr(0, cross));
    options.height = ParseNumber<int>(text.substr(cross + 1));
    if (std::min(options.width, options.height) < 1 ||
        std::max(options.width, options.height) > kLargestSide) {
        throw std::invalid_argument("the size is out of range");
    }
}

DateTime ParseDate(const std::string& text) {
    const auto date = DateTime::ParseExact(text, "%Y-%m-%dT%H:%M:%S");
    if (!date) {
        throw std::invalid_argument("the date must be like 2030-01-01T12:00:00");
    }
    return *date;
}

void ParseValue(const std::string& name, const std::string& value, Options& options) {
    if (name == "--data") {
        options.dataFolder = value;
    } else if (name == "--seed") {
        options.seed = ParseNumber<std::uint64_t>(value);
    } else if (name == "--size") {
        ParseSize(value, options);
    } else if (name == "--memory") {
        options.memoryMegabytes = ParseNumber<int>(value);
    } else if (name == "--date") {
        options.date = ParseDate(value);
    } else if (name == "--services") {
        options.servicesFile = value;
    } else if (name == "--draw-states") {
        options.drawStatesFile = value;
    } else {
        throw std::invalid_argument("there is no option " + name);
    }
}

}  // namespace

const char* const Options::kUsage =
    "usage: playtest [--data DIR] [--seed N] [--size WxH] [--memory MB]\n"
    "                [--date 2030-01-01T12:00:00] [--services FILE] [--draw-states FILE]\n"
    "                [--check-draw-states] [--no-render] [SCRIPT]";

Options Options::Parse(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--no-render") {
            options.render = false;
        } else if (argument == "--check-draw-states") {
            options.checksDrawStates = true;
        } else if (argument.starts_with("--") && i + 1 < arguments.size()) {
            ParseValue(argument, arguments[++i], options);
        } else if (!argument.starts_with("-") && options.script.empty()) {
            options.script = argument;
        } else {
            throw std::invalid_argument("cannot make sense of " + argument);
        }
    }
    return options;
}

void Options::Launch() const {
    Device::SetMemoryMegabytes(memoryMegabytes);
    DeviceClock::Set(date);
    if (!servicesFile.empty()) {
        ServicesSettings::Override(servicesFile);
    }
    Screen::Resize(width, height);
    if (render) {
        Graphics::Open({.offscreen = true, .width = width, .height = height});
    }
    StartGame();
}

}  // namespace overcoat::playtest
