#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace overcoat {

/// The moments of a frame at which routines go on.
enum class ResumePoint { AfterPhysicsStep, AfterFrameHooks, EndOfFrame };

/// What a routine waits for: `co_await Wait::Seconds(0.5F);`.
class Wait {
public:
    /// Until the next frame's hooks have run.
    static Wait Frame() { return {ResumePoint::AfterFrameHooks, 0.0F, false}; }
    /// Game time, and at least until the next frame.
    static Wait Seconds(float seconds) { return {ResumePoint::AfterFrameHooks, seconds, false}; }
    static Wait UnscaledSeconds(float seconds) {
        return {ResumePoint::AfterFrameHooks, seconds, true};
    }
    static Wait PhysicsStep() { return {ResumePoint::AfterPhysicsStep, 0.0F, false}; }
    /// Until the frame has been drawn.
    static Wait EndOfFrame() { return {ResumePoint::EndOfFrame, 0.0F, false}; }

    ResumePoint point;
    float seconds;
    bool unscaled;

private:
    Wait(ResumePoint point, float seconds, bool unscaled)
        : point(point), seconds(seconds), unscaled(unscaled) {}
};

/// A coroutine that a component runs across frames with `StartRoutine`. It may `co_await` a
/// `Wait` or another `Routine`. Write it as a member function that takes its arguments by value:
/// a reference argument or a lambda's captures would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait = Wait::Frame();
        std::unique_ptr<Routine> inner;  ///< The routine that this one waits for.
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }

        std::suspend_always await_transform(Routine&& routine) {
            inner = std::make_unique<Routine>(std::move(routine));
            return {};
        }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs to the next wait and returns it, or null at the end. Passes exceptions on.
    const Wait* Resume();

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

struct ScheduledTask;

/// A started routine or a delayed call. Dropping the handle does not stop it.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<ScheduledTask> task) : _task(std::move(task)) {}

    bool IsRunning() const;
    /// Does nothing when it has ended already.
    void Stop();

private:
    std::weak_ptr<ScheduledTask> _task;
};

}  // namespace overcoat
