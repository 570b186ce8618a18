#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/scene_object.h"

namespace overcoat {

/// The parts of a scene's build, each run in a frame of its own.
using SceneSteps = std::vector<Action>;

/// Work that readies the components of a scene that is being built before they begin, given them
/// once in each of the frames for readying. What is left begins cold.
using Readying = std::function<void(const std::vector<Component*>& components)>;

/// Owns every scene object and decides when objects begin and end. Game code reaches it through
/// `Scene` and `SceneObject`.
///
/// A new scene is built a step a frame while the scene before it goes on, with the hooks of its
/// components held back. Then the readyings have a number of frames, the same whatever they do, so
/// that a run plays alike with and without a display. At the end of the last, the old scene ends
/// and the new one begins. The first scene is built and begins at once. A hold, such as the
/// graphics' warming up, holds the frames before a switch's start.
class SceneGraph {
public:
    SceneObject& Create(std::string name, SceneObject* parent);
    /// Gives a component that was just attached its place in the order, and starts its hooks.
    void Introduce(Component& component);
    void Build(const Action& build);

    void Doom(SceneObject& object);
    void DestroyDoomed();
    /// Ends every object without its hooks.
    void ShutDown();

    void Register(int index, std::function<SceneSteps()> steps);
    void AddReadying(Readying readying);
    /// While any says so, a switch that is asked for waits to start, and the frames are held: the
    /// game stands still, its clock too, and only the drawing goes on, so that a run plays alike
    /// however long it is held. Not for the first scene.
    void AddHold(std::function<bool()> isHolding);
    bool IsSwitchHeld() const;
    /// Of each switch but the first.
    static constexpr int kReadyingFrames = 8;
    void AskForScene(int index);
    /// At the start of a frame: starts a switch that was asked for, or does its next share.
    void AdvanceSceneSwitch();
    /// At the end of a frame: begins a new scene that is ready.
    void CompleteSceneSwitch();
    int ActiveIndex() const { return _activeIndex; }
    bool IsSwitching() const { return _switch.has_value(); }
    /// In the frame after the end of a switch, in which the new scene's components first run. Not
    /// for the first scene.
    /// The creation order of the last component made.
    std::uint64_t ComponentsCreated() const { return _componentsCreated; }
    bool IsSceneBeginning() const { return _isBeginning; }
    /// From the end of a switch to the start of the next frame, before the new scene's
    /// components have run.
    bool IsSceneWaiting() const { return _isWaiting; }

    std::vector<SceneObject*>& Roots() { return _roots; }
    int ObjectCount() const { return static_cast<int>(_objects.size()); }

private:
    struct Switch {
        int index = -1;
        SceneSteps steps;
        std::size_t nextStep = 0;
        std::vector<Ref<Component>> components;  ///< Built and held back.
        std::vector<Ref<SceneObject>> roots;     ///< Those that the steps made.
        int readyingFrames = 0;                  ///< Those that have passed.
    };

    void StartSwitch(int index);
    void AbandonSwitch();
    void RunStep(const Action& step);
    bool IsReady() const;
    std::vector<Component*> HeldBack() const;
    void Release(const std::vector<Component*>& built);
    void Retire(SceneObject& object);
    void Delete(SceneObject& top);

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneObject*> _roots;
    std::vector<Ref<SceneObject>> _doomed;

    std::uint64_t _componentsCreated = 0;
    bool _building = false;
    std::vector<Component*> _heldBack;

    std::map<int, std::function<SceneSteps()>> _scenes;
    std::vector<Readying> _readyings;
    std::vector<std::function<bool()>> _holds;
    std::optional<int> _askedIndex;
    std::optional<Switch> _switch;
    bool _inStep = false;
    bool _isWaiting = false;  ///< A switch ended at the end of the last frame.
    bool _isBeginning = false;
    int _activeIndex = -1;
};

}  // namespace overcoat
