// The scripted player: see docs/playtest.md.

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "platform/core/runtime.h"
#include "playtest/options.h"
#include "playtest/script.h"
#include "playtest/temporary_folder.h"

namespace overcoat::playtest {
namespace {

constexpr int kBadUsage = 2;

int Play(Options options, std::istream& lines) {
    try {
        std::optional<TemporaryFolder> temporary;
        if (options.dataFolder.empty()) {
            options.dataFolder = temporary.emplace().Path();
        }
        Runtime runtime({.seed = options.seed, .dataFolder = options.dataFolder});
        options.Launch();
        Script(runtime, [](const std::string& json) { std::cout << json << std::endl; }).Run(lines);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

int Main(const std::vector<std::string>& arguments) {
    try {
        const Options options = Options::Parse(arguments);
        if (options.script.empty()) {
            return Play(options, std::cin);
        }
        std::ifstream file(options.script);
        if (!file) {
            throw std::invalid_argument("cannot read " + options.script);
        }
        return Play(options, file);
    } catch (const std::invalid_argument& error) {
        std::cerr << "playtest: " << error.what() << '\n' << Options::kUsage << '\n';
        return kBadUsage;
    }
}

}  // namespace
}  // namespace overcoat::playtest

int main(int count, char** arguments) {
    return overcoat::playtest::Main({arguments + 1, arguments + count});
}
