/*
 * Times frames of a bare arena that takes 30 new brushes before each frame, once for each quality
 * level. A run opens its own runtime and device, compiles the level's draw states, lets the arena
 * settle for half a second and returns the median of the next four seconds, with the count of cold
 * states handed back through a reference.
 */
#include "app/start.h"
#include "bench/cold_states.h"
#include "bench/measurements.h"
#include "bench/table.h"
#include "platform/content/content.h"
#include "platform/core/runtime.h"
#include "platform/render/gpu/gpu.h"
#include "platform/render/graphics.h"
#include "platform/render/render_settings.h"
#include "playtest/bare_arena.h"
#include "playtest/driver.h"

namespace overcoat::bench {

namespace {

constexpr int kBrushes = 30;
constexpr Vec3 kPlayer{24.0F, 4.5F, 8.0F};  ///< The floor fills the picture here.
constexpr float kReach = 40.0F;

/// With the states of the quality compiled ahead, as the game has them.
double MedianFrame(QualityLevel quality, std::size_t& coldStates) {
    Runtime runtime;
    Graphics::Open({.offscreen = true, .width = kWidth, .height = kHeight, .title = {}});
    RenderSettings::Current().quality = quality;
    const std::string_view states = DrawStatesFile(quality);
    Graphics::WarmUpInBackground(ReadDrawStates(Content::ReadText(states), states));
    playtest::Driver driver(runtime);
    // Frames go on until the background compilation ends, so that it takes no processor time from
    // the measured ones.
    while (Graphics::IsWarmingUpInBackground()) {
        driver.RunFor(playtest::Driver::kFrameSeconds);
    }
    playtest::BareArena arena(1);
    arena.WatchFrom(kPlayer);

    driver.beforeFrame.Add([&] { arena.Wander(kBrushes, kPlayer, kReach); });
    driver.RunFor(0.5F);
    // Throws away the timing gathered so far, so that the median covers only the four seconds that
    // follow.
    driver.TakeTiming();
    driver.RunFor(4.0F);
    coldStates = Graphics::Device()->ColdStates().size();
    return driver.TakeTiming().p50;
}

}  // namespace

void MeasurePaintFrames() {
    std::size_t coldStates = 0;
    // MedianFrame runs while the arguments are evaluated, so coldStates is filled before
    // PrintColdStates reads it.
    PrintRow("arena frame, 30 brushes, Low (median)", MedianFrame(QualityLevel::Low, coldStates),
             "ms", AtMost(12.0));
    PrintColdStates(coldStates);
    PrintRow("arena frame, 30 brushes, Medium (median)",
             MedianFrame(QualityLevel::Medium, coldStates), "ms", AtMost(20.0));
    PrintColdStates(coldStates);
}

}  // namespace overcoat::bench
