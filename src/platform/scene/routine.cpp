/*
 * Steps a coroutine, with any routine nested in it, from wait to wait, and lets handles watch or
 * end a task without owning it.
 */
#include "platform/scene/routine.h"

#include "platform/scene/scheduler.h"

namespace overcoat {

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

const Wait* Routine::Resume() {
    promise_type& promise = _handle.promise();
    // Starting an inner routine suspends the outer one, so the loop runs the inner at once, and
    // when that ends goes on with the outer in the same call. An exception from the inner leaves
    // through here, without passing through the outer coroutine's body.
    do {
        if (promise.inner) {
            if (const Wait* wait = promise.inner->Resume()) {
                return wait;
            }
            promise.inner.reset();
        }
        _handle.resume();
        if (promise.error) {
            std::rethrow_exception(promise.error);
        }
    } while (promise.inner);
    return _handle.done() ? nullptr : &promise.wait;
}

bool TaskHandle::IsRunning() const {
    const auto task = _task.lock();
    return task && task->IsLive();
}

void TaskHandle::Stop() {
    if (const auto task = _task.lock()) {
        task->ended = true;
    }
}

}  // namespace overcoat
