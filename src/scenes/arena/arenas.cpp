/*
 * Turns an index into a switched-off arena object with a `Level` on it. The index file gives a
 * name, the name gives the arena's file, and that file becomes an `ArenaPlan`, which is checked
 * before any object is added. The plan then yields the list of build steps that the `Level`
 * receives.
 */
#include "scenes/arena/arenas.h"

#include "platform/content/content.h"
#include "scenes/arena/arena_builder.h"
#include "scenes/arena/plan/arena_rules.h"

namespace overcoat {

namespace {

std::vector<std::string> ArenaNames() {
    return Content::Load("arenas/index.json").As<std::vector<std::string>>();
}

ArenaLimits ReadLimits() {
    return {
        .helpDistance = Content::Load("tuning/towers.json")["helper"].Read<float>("helpDistance"),
        .deathPaintDistance =
            Content::Load("tuning/paint.json")["controller"].Read<float>("deathPaintDistance")};
}

}  // namespace

Level& BuildArena(SceneObject& parent, int index, ArenaExtras extras) {
    const std::string name = ArenaNames().at(static_cast<std::size_t>(index));
    const ContentNode file = Content::Load("arenas/" + name + ".json");
    const ArenaPlan plan = ReadArenaPlan(file);
    CheckArena(plan, file);
    // Index 0 is the tutorial's arena, which skips the checks for match arenas.
    if (index > 0) {
        CheckMatchArena(plan, file, ReadLimits());
    }
    SceneObject& arena = parent.AddChild("Arena " + name);
    arena.SetActive(false);
    Level::Builder steps = ArenaBuildSteps(plan);
    // An empty function adds no step; otherwise it goes last in the list, after the plan's own
    // steps.
    if (extras) {
        steps.emplace_back(
            [extras = std::move(extras)](SceneObject& root, Level::Scenery&) { extras(root); });
    }
    return arena.Add<Level>(plan.level, std::move(steps));
}

std::vector<Ref<Level>> BuildArenas(SceneObject& parent, const ArenaExtras& tutorialExtras) {
    const auto count = static_cast<int>(ArenaNames().size());
    std::vector<Ref<Level>> levels;
    for (int index = 0; index < count; ++index) {
        levels.emplace_back(BuildArena(parent, index, index == 0 ? tutorialExtras : nullptr));
    }
    return levels;
}

}  // namespace overcoat
