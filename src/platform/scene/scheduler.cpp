/*
 * Keeps routines and delayed calls in one list and runs those that are due at a given point of the
 * frame, in the order they were started. A routine runs its first part inside `Start`, and each
 * wait it returns sets when it goes on; a call waits for `Run`. Stopping only marks a task as
 * ended, and `Run` removes it after its loop, so tasks may stop one another while the list is
 * being walked.
 */
#include "platform/scene/scheduler.h"

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/scene/component.h"

namespace overcoat {
namespace {

/// Lets a delay of a whole number of frames end on that frame despite rounding. Seconds.
constexpr double kRoundingSlack = 1e-6;

double Now(bool unscaled) {
    const auto& clock = Runtime::Service<FrameClock>();
    return unscaled ? clock.unscaledNow : clock.now;
}

bool IsDue(const ScheduledTask& task, ResumePoint point) {
    // Ten frames of 0.1 s add up to slightly less than 1.0 in floating point; the slack lets a
    // delay of 1 s still end on the tenth.
    return task.point == point && task.IsLive() && Time::Frame() >= task.earliestFrame &&
           Now(task.unscaled) + kRoundingSlack >= task.dueTime;
}

void ResumeRoutine(ScheduledTask& task) {
    const Wait* wait = nullptr;
    Component& owner = *task.owner;
    Guarded(typeid(owner), [&] { wait = task.routine->Resume(); });
    // Also null when `Resume` threw, so a routine that failed is not resumed again.
    if (wait == nullptr) {
        task.ended = true;
        return;
    }
    task.point = wait->point;
    task.unscaled = wait->unscaled;
    task.dueTime = Now(wait->unscaled) + wait->seconds;
    // Without the extra frame, a wait of 0 seconds begun before this frame's round would end in
    // that same round.
    task.earliestFrame = Time::Frame() + (wait->point == ResumePoint::AfterFrameHooks ? 1 : 0);
}

void MakeCall(ScheduledTask& task) {
    // Set before the call runs, so that a cancel from inside it is not overwritten.
    task.ended = task.interval <= 0.0F;
    // Late repeats are not made up for: with an interval of 0.5 and a due time of 10.0, a call
    // made at 10.1 is next due at 10.5, but one made at 12.0 is due at 12.0, once.
    task.dueTime = std::max(task.dueTime + task.interval, Now(false));
    Component& owner = *task.owner;
    Guarded(typeid(owner), task.call);
}

}  // namespace

TaskHandle Scheduler::Start(Component& owner, Routine routine) {
    const auto task = std::make_shared<ScheduledTask>();
    task->owner = owner;
    task->routine.emplace(std::move(routine));
    _tasks.push_back(task);
    ResumeRoutine(*task);
    return TaskHandle(task);
}

TaskHandle Scheduler::Call(Component& owner, float delay, float interval, Action call) {
    const auto task = std::make_shared<ScheduledTask>();
    task->owner = owner;
    task->call = std::move(call);
    task->interval = interval;
    task->dueTime = Now(false) + delay;
    _tasks.push_back(task);
    return TaskHandle(task);
}

void Scheduler::StopRoutines(const Component& owner) {
    for (const auto& task : _tasks) {
        task->ended |= task->routine && task->owner == &owner;
    }
}

void Scheduler::CancelCalls(const Component& owner) {
    for (const auto& task : _tasks) {
        task->ended |= !task->routine && task->owner == &owner;
    }
}

void Scheduler::Run(ResumePoint point) {
    // Tasks that are started meanwhile wait for the next round.
    const std::size_t count = _tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        ScheduledTask& task = *_tasks[i];
        if (!IsDue(task, point)) {
            continue;
        }
        if (task.routine) {
            ResumeRoutine(task);
        } else {
            MakeCall(task);
        }
    }
    std::erase_if(_tasks, [](const auto& task) { return !task->IsLive(); });
}

void Scheduler::Clear() {
    _tasks.clear();
}

}  // namespace overcoat
