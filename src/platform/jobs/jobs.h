#pragma once

#include <functional>
#include <memory>

#include "platform/core/event.h"

namespace overcoat {

/// A scheduled job, to wait for or to chain another behind. The default one is complete.
class JobHandle {
public:
    /// Returns when the job and those before it have run, helping with the work meanwhile.
    /// Passes on an exception that one of them raised.
    void Complete() const;

private:
    friend class Jobs;
    struct Job;

    std::shared_ptr<Job> _job;
};

/// Work on other threads. Schedule and complete from the main thread. A job may touch only plain
/// data that outlives it: no scene objects, services or shared random numbers. To move transforms,
/// let the job fill an array and apply it after `Complete`.
class Jobs {
public:
    static constexpr int kBatchSize = 64;

    static JobHandle Schedule(Action work, const JobHandle& after = {});
    /// Runs `work(i)` for each i in 0..count-1, in batches that may run side by side.
    static JobHandle ScheduleParallel(int count, std::function<void(int)> work,
                                      const JobHandle& after = {});

    /// How many threads share the work, the main one included. Completes all jobs first.
    static void SetThreadCount(int count);
    /// Starts the threads now rather than at the first job, which took 3 ms more: for the start
    /// of a run, where a frame has room for it.
    static void StartThreads();
};

}  // namespace overcoat
