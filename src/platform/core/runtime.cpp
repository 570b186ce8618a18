/*
 * Holds the one run that may exist and drives its frames. `Service<T>` builds a service at its
 * first use and passes it to `Keep`, and a service may add phase work through `OnPhase` as it is
 * built. `RunFrame` weaves that work together with hooks, scheduled calls and the steps of a scene
 * switch, in a fixed order. The static functions other than `Exists` reach the state through
 * `current`.
 */
#include "platform/core/runtime.h"

#include <array>
#include <deque>
#include <stdexcept>
#include <vector>

#include "platform/content/broken_content.h"
#include "platform/core/build_facts.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/hook_lists.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/scheduler.h"

namespace overcoat {
namespace {

Runtime* current = nullptr;

}  // namespace

struct Runtime::State {
    struct KeptService {
        std::shared_ptr<void> service;
        void (*forget)();
    };

    RuntimeOptions options;
    // In order of completed construction: a service that another uses in its constructor is kept
    // first, and so ends after it.
    std::vector<KeptService> services;
    /// Deques, because work may create a service that adds more.
    std::array<std::deque<Action>, static_cast<std::size_t>(FramePhase::Count)> phases;
    bool paused = false;
    bool quitRequested = false;
};

Runtime::Runtime(RuntimeOptions options) : _state(std::make_unique<State>()) {
    if (current != nullptr) {
        throw std::logic_error("There is a runtime already");
    }
    if (options.assetsFolder.empty()) {
        options.assetsFolder = BuildFacts::AssetsFolder();
    }
    _state->options = std::move(options);
    current = this;
}

Runtime::~Runtime() {
    Service<Scheduler>().Clear();
    Service<SceneGraph>().ShutDown();
    // Each service leaves the list before it ends, so one that a destructor creates can be added
    // meanwhile and is ended on a later turn.
    while (!_state->services.empty()) {
        State::KeptService kept = std::move(_state->services.back());
        _state->services.pop_back();
        // Forgotten only afterwards, so that a service's members can still reach it as they end.
        kept.service.reset();
        kept.forget();
    }
    current = nullptr;
}

bool Runtime::RunFrame(float seconds) {
    auto& hooks = Service<HookLists>();
    auto& scheduler = Service<Scheduler>();
    auto& graph = Service<SceneGraph>();

    // This returns before the clock begins a frame, so time spent in a hold adds nothing to the
    // run's clocks.
    if (graph.IsSwitchHeld()) {
        RunPhase(FramePhase::Drawing);
        return false;
    }
    Service<FrameClock>().BeginFrame(seconds);
    graph.AdvanceSceneSwitch();
    hooks.RunFirstFrameHooks();
    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::Messages);
    RunPhase(FramePhase::Pointers);
    RunPhysicsSteps();
    hooks.Run(RepeatingHook::Frame);
    scheduler.Run(ResumePoint::AfterFrameHooks);
    RunPhase(FramePhase::Navigation);
    RunPhase(FramePhase::Animation);
    RunPhase(FramePhase::InverseKinematics);
    hooks.Run(RepeatingHook::AfterFrame);
    RunPhase(FramePhase::Effects);
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::PreRender);
    RunPhase(FramePhase::Drawing);
    scheduler.Run(ResumePoint::EndOfFrame);
    graph.CompleteSceneSwitch();
    graph.DestroyDoomed();
    BrokenContent::ThrowIfHeld();
    return true;
}

void Runtime::RunPhysicsSteps() {
    auto& clock = Service<FrameClock>();
    // What is left over waits for later frames: from an empty backlog, 0.05 s of game time runs
    // two steps and leaves 0.01 s.
    while (clock.physicsBacklog >= Time::kPhysicsStep) {
        clock.physicsBacklog -= Time::kPhysicsStep;
        clock.inPhysicsStep = true;
        Service<HookLists>().Run(RepeatingHook::PhysicsStep);
        RunPhase(FramePhase::Physics);
        Service<Scheduler>().Run(ResumePoint::AfterPhysicsStep);
        clock.inPhysicsStep = false;
    }
}

void Runtime::RunPhase(FramePhase phase) {
    const auto& work = _state->phases.at(static_cast<std::size_t>(phase));
    // The size is read anew on each turn, so work added to this phase while it runs still gets its
    // turn in the same frame. Adding to the end of a deque does not move the action being run.
    for (std::size_t i = 0; i < work.size(); ++i) {
        Guarded(work[i].target_type(), work[i]);
    }
}

bool Runtime::Exists() {
    return current != nullptr;
}

const RuntimeOptions& Runtime::Options() {
    return Current().options;
}

void Runtime::OnPhase(FramePhase phase, Action work) {
    Current().phases.at(static_cast<std::size_t>(phase)).push_back(std::move(work));
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(Current().paused, paused) != paused) {
        Service<HookLists>().AnnouncePause(paused);
    }
}

bool Runtime::IsPaused() {
    return Current().paused;
}

void Runtime::RequestQuit() {
    Current().quitRequested = true;
}

bool Runtime::IsQuitRequested() {
    return Current().quitRequested;
}

void Runtime::Keep(std::shared_ptr<void> service, void (*forget)()) {
    // `Service` has already set its pointer by now. It must be cleared before `Current` throws, or
    // it would point to a destroyed service.
    if (current == nullptr) {
        forget();
    }
    Current().services.push_back({std::move(service), forget});
}

Runtime::State& Runtime::Current() {
    if (current == nullptr) {
        throw std::logic_error("There is no runtime");
    }
    return *current->_state;
}

}  // namespace overcoat
