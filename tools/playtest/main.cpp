// The scripted player: see docs/playtest.md.

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "platform/core/runtime.h"
#include "platform/render/gpu/gpu.h"
#include "platform/render/graphics.h"
#include "playtest/options.h"
#include "playtest/script.h"
#include "playtest/temporary_folder.h"

namespace overcoat::playtest {
namespace {

constexpr int kBadUsage = 2;

void WriteDrawStates(const std::string& path) {
    const Gpu* gpu = Graphics::Device();
    if (gpu == nullptr) {
        throw std::invalid_argument("--draw-states needs the run drawn");
    }
    std::ofstream file(path);
    file << "# Each state that a first start draws in, in the order first drawn; see\n"
            "# tools/record_draw_states.sh.\n";
    for (const DrawState& state : gpu->DrawnStates()) {
        file << state.ToLine() << '\n';
    }
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
}

int Play(Options options, std::istream& lines) {
    try {
        std::optional<TemporaryFolder> temporary;
        if (options.dataFolder.empty()) {
            options.dataFolder = temporary.emplace().Path();
        }
        Runtime runtime({.seed = options.seed, .dataFolder = options.dataFolder});
        options.Launch();
        Script(runtime, [](const std::string& json) { std::cout << json << std::endl; }).Run(lines);
        if (!options.drawStatesFile.empty()) {
            WriteDrawStates(options.drawStatesFile);
        }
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
