#include <chrono>

#include "bench/measurements.h"
#include "bench/table.h"
#include "paint/level.h"
#include "platform/core/runtime.h"
#include "platform/scene/scene.h"
#include "scenes/arena/arenas.h"

namespace overcoat::bench {

void MeasureArenaBuilds() {
    using Clock = std::chrono::steady_clock;
    const Runtime runtime;
    const std::vector<Ref<Level>> levels = BuildArenas(Scene::Create("Arenas"));
    for (std::size_t index = 1; index < levels.size(); ++index) {
        SceneObject& arena = levels[index]->Object();
        const auto start = Clock::now();
        levels[index]->Init();
        const std::chrono::duration<double, std::milli> taken = Clock::now() - start;
        arena.SetActive(false);
        PrintRow("first build of " + arena.Name(), taken.count());
    }
}

}  // namespace overcoat::bench
