#include "bench/measurements.h"
#include "bench/table.h"
#include "platform/core/runtime.h"
#include "platform/render/graphics.h"
#include "platform/render/render_settings.h"
#include "playtest/bare_arena.h"
#include "playtest/driver.h"

namespace overcoat::bench {

namespace {

constexpr int kBrushes = 30;
constexpr Vec3 kPlayer{24.0F, 4.5F, 8.0F};  ///< The floor fills the picture here.
constexpr float kReach = 40.0F;

double MedianFrame(QualityLevel quality) {
    Runtime runtime;
    Graphics::Open({.offscreen = true, .width = kWidth, .height = kHeight, .title = {}});
    RenderSettings::Current().quality = quality;
    playtest::BareArena arena(1);
    arena.WatchFrom(kPlayer);

    playtest::Driver driver(runtime);
    driver.beforeFrame.Add([&] { arena.Wander(kBrushes, kPlayer, kReach); });
    driver.RunFor(0.5F);
    driver.TakeTiming();
    driver.RunFor(4.0F);
    return driver.TakeTiming().p50;
}

}  // namespace

void MeasurePaintFrames() {
    PrintRow("arena frame, 30 brushes, Low (median)", MedianFrame(QualityLevel::Low), "ms",
             AtMost(12.0));
    PrintRow("arena frame, 30 brushes, Medium (median)", MedianFrame(QualityLevel::Medium), "ms",
             AtMost(20.0));
}

}  // namespace overcoat::bench
