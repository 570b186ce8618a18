#pragma once

#include <cstdint>

#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

namespace overcoat {

/// Behaviour attached to a scene object, which owns it. A component is "live" while it is enabled
/// and its object is active in the hierarchy. Components get each hook in the order of their
/// creation. An exception ends only the hook that raised it and counts as a fault.
///
/// Contacts, pointer events and the like arrive through the listener interfaces of the systems
/// that send them (see `SceneObject::Notify`).
class Component : public Referable {
public:
    ~Component() override;

    /// Not available in the constructor: use `OnAttach` or `OnCreate`.
    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsLive() const { return _live; }

    /// Rises with each component created: a fixed order for systems that keep lists.
    std::uint64_t CreationOrder() const { return _creationOrder; }

    /// Runs `routine` at once to its first wait. It ends when the object is switched off, and does
    /// not start on an object that is off.
    TaskHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Delayed calls count game time, and go on while the object is off.
    TaskHandle CallAfter(float seconds, Action call);
    TaskHandle CallRepeating(float firstDelay, float interval, Action call);
    void CancelCalls();

private:
    friend class HookLists;
    friend class SceneGraph;
    friend class SceneObject;

    /// Right after construction, also on an inactive object: for what a constructor would do if it
    /// knew its object. Exceptions reach the caller of `Add`.
    virtual void OnAttach() {}
    /// Once, when the object is first active (enabled or not).
    virtual void OnCreate() {}
    /// Each time the component becomes live.
    virtual void OnEnable() {}
    /// Once, before the first of the three repeating hooks.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnAfterFrame();
    virtual void OnAppPause(bool /*paused*/) {}
    /// Each time it stops being live, but not at shutdown.
    virtual void OnDisable() {}
    /// When it is destroyed after its `OnCreate`, but not at shutdown, where only destructors run.
    virtual void OnDestroy() {}

    /// Runs the hooks that a change of the enabled and active flags calls for.
    void Refresh();
    void Retire();

    Ref<SceneObject> _object;
    std::uint64_t _creationOrder = 0;
    bool _enabled = true;
    bool _released = false;  ///< The build that made it has ended, so hooks may run.
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _startedRoutines = false;
    std::uint8_t _unusedHooks = 0;  ///< A bit for each repeating hook that is not overridden.
};

}  // namespace overcoat
