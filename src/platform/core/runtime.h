#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/event.h"

namespace overcoat {

/// Where in a frame a platform system does its work, in running order.
enum class FramePhase {
    Input,     ///< Device events become touches and keys.
    Messages,  ///< Web replies and bridge messages are delivered.
    Pointers,  ///< Touches reach the UI.
    // First-frame hooks. Then, for each physics step, the physics-step hooks and:
    Physics,
    // Frame hooks, then routines and delayed calls.
    Navigation,
    Animation,
    InverseKinematics,
    // After-frame hooks.
    Effects,  ///< Particles and sound follow what moved.
    Layout,
    PreRender,
    Drawing,
    // End-of-frame waits, then destruction.
    Count,
};

struct RuntimeOptions {
    std::uint64_t seed = 1;
    std::string dataFolder;    ///< Where saves go; empty for the user's preference folder.
    std::string assetsFolder;  ///< Empty for the source tree's `assets/`.
};

/// One run of the program: its frame loop, its scene and its services. There is one at a time,
/// and nothing outlives it, so a test can "restart the game" by making another.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Ends the scene's objects without their hooks, then the services, youngest first.
    ~Runtime();

    /// Runs one frame that covers `seconds` of real time. False when a scene switch's hold kept
    /// the game from it and only the drawing ran (`SceneGraph::AddHold`).
    bool RunFrame(float seconds);

    static bool Exists();
    static const RuntimeOptions& Options();

    /// The run's one `T`, default-constructed at first use. Main thread only.
    template <class T>
    static T& Service() {
        if (serviceOf<T> == nullptr) {
            auto service = std::make_shared<T>();
            serviceOf<T> = service.get();
            Keep(std::move(service), [] { serviceOf<T> = nullptr; });
        }
        return *serviceOf<T>;
    }

    /// Runs `work` in that phase of every frame; a service asks for this in its constructor.
    static void OnPhase(FramePhase phase, Action work);

    /// Tells every live component when the app goes to the background or comes back.
    static void SetPaused(bool paused);
    static bool IsPaused();

    /// Asks whoever drives the frames to stop after this one.
    static void RequestQuit();
    static bool IsQuitRequested();

private:
    struct State;

    template <class T>
    static inline T* serviceOf = nullptr;

    static void Keep(std::shared_ptr<void> service, void (*forget)());
    static State& Current();
    void RunPhase(FramePhase phase);
    void RunPhysicsSteps();

    std::unique_ptr<State> _state;
};

}  // namespace overcoat
