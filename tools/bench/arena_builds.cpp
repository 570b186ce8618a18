/*
 * Times the first Init of every arena but the one at index 0, all in one process, then prints the
 * cold states.
 */
#include "bench/cold_states.h"
#include "bench/measurements.h"
#include "bench/table.h"
#include "bench/usage.h"
#include "paint/level.h"
#include "platform/core/runtime.h"
#include "platform/scene/scene.h"
#include "scenes/arena/arenas.h"

namespace overcoat::bench {

void MeasureArenaBuilds() {
    const Runtime runtime;
    const std::vector<Ref<Level>> levels = BuildArenas(Scene::Create("Arenas"));
    for (std::size_t index = 1; index < levels.size(); ++index) {
        SceneObject& arena = levels[index]->Object();
        const Stopwatch build;
        levels[index]->Init();
        const double taken = build.Milliseconds();
        // Switched off after the time is taken, so this adds nothing to it.
        arena.SetActive(false);
        PrintRow("first build of " + arena.Name(), taken, "ms");
    }
    PrintColdStates();
}

}  // namespace overcoat::bench
