/*
 * Turns changes of a component's enabled flag and its object's active state into hook calls.
 * `Refresh` compares the wanted state with `_live`, but does nothing until the scene graph has
 * released the component, nor after `Retire`. Routines and delayed calls go to the scheduler
 * service with the component as their owner.
 */
#include "platform/scene/component.h"

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/scene/hook_lists.h"
#include "platform/scene/scheduler.h"

namespace overcoat {

Component::~Component() {
    // The hook lists hold plain pointers, so a component deleted while live, as at shutdown, must
    // take itself out.
    if (_live) {
        Runtime::Service<HookLists>().Remove(*this);
    }
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

TaskHandle Component::StartRoutine(Routine routine) {
    if (!Object().IsActiveInHierarchy()) {
        Log::Error("{} cannot start a routine while \"{}\" is off", TypeName(typeid(*this)),
                   Object().Name());
        return {};
    }
    // Set before the start, which already runs the routine to its first wait: if that switches the
    // object off, `StopAllRoutines` must see the flag.
    _startedRoutines = true;
    return Runtime::Service<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_startedRoutines, false)) {
        Runtime::Service<Scheduler>().StopRoutines(*this);
    }
}

TaskHandle Component::CallAfter(float seconds, Action call) {
    return CallRepeating(seconds, 0.0F, std::move(call));
}

TaskHandle Component::CallRepeating(float firstDelay, float interval, Action call) {
    return Runtime::Service<Scheduler>().Call(*this, firstDelay, interval, std::move(call));
}

void Component::CancelCalls() {
    Runtime::Service<Scheduler>().CancelCalls(*this);
}

// A repeating hook that is not overridden says so, and is not called again.

void Component::OnPhysicsStep() {
    _unusedHooks |= HookBit(RepeatingHook::PhysicsStep);
}

void Component::OnFrame() {
    _unusedHooks |= HookBit(RepeatingHook::Frame);
}

void Component::OnAfterFrame() {
    _unusedHooks |= HookBit(RepeatingHook::AfterFrame);
}

void Component::Refresh() {
    if (!_released) {
        return;
    }
    if (!_created && Object().IsActiveInHierarchy()) {
        // Set first, because `OnCreate` may itself lead back here, for example through
        // `SetEnabled`, and must not run twice.
        _created = true;
        Guarded(typeid(*this), [this] { OnCreate(); });
    }
    // Asked again, since `OnCreate` may have switched the object off.
    const bool active = Object().IsActiveInHierarchy();
    if (!active) {
        StopAllRoutines();
    }
    if (_live == (active && _enabled)) {
        return;
    }
    // Changed before the hooks run, so that a hook that calls `SetEnabled` compares against the
    // new state.
    _live = !_live;
    if (_live) {
        Runtime::Service<HookLists>().Add(*this);
        Guarded(typeid(*this), [this] { OnEnable(); });
    } else {
        Runtime::Service<HookLists>().Remove(*this);
        Guarded(typeid(*this), [this] { OnDisable(); });
    }
}

void Component::Retire() {
    // Clearing `_released` silences later refreshes and lets `OnDestroy` run at most once.
    if (std::exchange(_released, false) && _created) {
        Guarded(typeid(*this), [this] { OnDestroy(); });
    }
}

}  // namespace overcoat
