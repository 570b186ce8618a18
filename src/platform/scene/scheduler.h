#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/routine.h"

namespace overcoat {

class Component;

/// A routine, or else a delayed call, with the moment at which it is due.
struct ScheduledTask {
    Ref<Component> owner;
    std::optional<Routine> routine;
    Action call;
    float interval = 0.0F;  ///< Seconds between the calls; 0 for a single one.

    ResumePoint point = ResumePoint::AfterFrameHooks;
    double dueTime = 0.0;
    bool unscaled = false;
    std::int64_t earliestFrame = 0;
    bool ended = false;

    bool IsLive() const { return !ended && owner; }
};

/// Runs all routines and delayed calls, in the order started. Game code reaches it through
/// `Component`.
class Scheduler {
public:
    TaskHandle Start(Component& owner, Routine routine);
    TaskHandle Call(Component& owner, float delay, float interval, Action call);
    void StopRoutines(const Component& owner);
    void CancelCalls(const Component& owner);

    void Run(ResumePoint point);
    void Clear();

private:
    std::vector<std::shared_ptr<ScheduledTask>> _tasks;
};

}  // namespace overcoat
