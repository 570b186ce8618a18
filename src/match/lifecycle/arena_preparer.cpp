#include "match/lifecycle/arena_preparer.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "match/lifecycle/level_controller.h"
#include "paint/level.h"
#include "platform/core/memory.h"
#include "platform/input/input.h"

namespace overcoat {

namespace {

/// Of the real clock: the longest that a frame probes floors for, beyond its last piece of some
/// milliseconds. Half a menu frame, so that a busy machine still keeps such a frame well under what
/// a player would see as a stall.
constexpr std::chrono::milliseconds kProbingPerFrame{6};

/// Of the scene, before the first part is built: its beginning takes from 4 to about 10.
constexpr int kFramesBeforePreparing = 15;

/// Frames after a tap or a match that prepare nothing. Either may open a screen, whose first two
/// frames switch on and draw much for the first time: the reward track's first opening takes
/// frames of 30 to 40 ms on "Low" on its own, and the result screen's first frame about 30 on
/// "Medium".
constexpr int kQuietFrames = 3;

bool IsTapped() {
    return std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return touch.IsOver(); });
}

}  // namespace

void ArenaPreparer::OnFrame() {
    // The scene's first frames warm its shaders and draw its shadows and first pictures. A count
    // of frames rather than a question to the renderer, so that play runs the same drawn or not.
    if (_framesWaited < kFramesBeforePreparing) {
        ++_framesWaited;
        return;
    }
    const bool isBusy =
        IsTapped() || _links.levelController->CurrentPhase() != LevelController::Phase::Idle;
    _quietFrames = isBusy ? 0 : std::min(_quietFrames + 1, kQuietFrames);
    if (_quietFrames < kQuietFrames) {
        return;
    }
    // Every other frame, so that the renderer warms a part's shaders in a frame of its own. The
    // frame between hands back the part's scratch, such as the meshes of its surfaces before they
    // are laid out, which takes 2 to 4 ms.
    if (std::exchange(_builtLastFrame, false)) {
        ReturnFreedMemory();
        return;
    }
    if (Level* level = FirstFromNext([](const Level& level) { return !level.IsBuilt(); })) {
        level->BuildNextStep();
        _builtLastFrame = true;
        return;
    }
    const auto unprobed = [this](const Level& level) {
        const std::optional<FloorProbes>& probes = ProbesOf(level);
        return !level.IsInitialized() && !(probes && probes->IsDone());
    };
    // In few frames, so that most of the menu's frames have nothing of it: about a dozen.
    const auto start = std::chrono::steady_clock::now();
    Level* level = FirstFromNext(unprobed);
    while (level != nullptr && std::chrono::steady_clock::now() - start < kProbingPerFrame) {
        ProbeFloors(*level);
        level = FirstFromNext(unprobed);
    }
}

Level* ArenaPreparer::FirstFromNext(const std::function<bool(const Level&)>& unready) const {
    const auto count = static_cast<int>(_links.levels.size());
    // The controller counts the tutorial's arena as 0.
    const int next = std::max(_links.levelController->LevelNumber() - 1, 0);
    for (int offset = 0; offset < count; ++offset) {
        Level& level = *_links.levels[static_cast<std::size_t>((next + offset) % count)];
        if (unready(level)) {
            return &level;
        }
    }
    return nullptr;
}

void ArenaPreparer::ProbeFloors(Level& level) {
    std::optional<FloorProbes>& probes = ProbesOf(level);
    if (!probes) {
        probes.emplace(level.Object());
    }
    probes->ProbeNext();
}

std::optional<FloorProbes>& ArenaPreparer::ProbesOf(const Level& level) {
    const auto found = std::ranges::find_if(
        _links.levels, [&level](const Ref<Level>& listed) { return &*listed == &level; });
    return _floorProbes.at(static_cast<std::size_t>(found - _links.levels.begin()));
}

}  // namespace overcoat
