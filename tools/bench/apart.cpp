/*
 * Forks a child for one measurement and reduces the way it ended to a bool.
 */
#include "bench/apart.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>

namespace overcoat::bench {
namespace {

int Measure(std::string_view name, const std::function<void()>& measure) {
    try {
        measure();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}: {}\n", name, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace

bool RunApart(std::string_view name, const std::function<void()>& measure) {
    const pid_t child = fork();
    if (child == 0) {
        // Must exit: a child that returned would go on with the caller's remaining work as a
        // second copy of the bench.
        std::exit(Measure(name, measure));
    }
    int status = 0;
    // A failed fork gives -1 and is false without waiting; a child killed by a signal fails
    // WIFEXITED.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace overcoat::bench
