/*
 * Runs jobs on a TBB arena and chains one behind another. `Schedule` hooks a job onto an
 * unfinished predecessor, which runs it on finishing, or else gives it to the workers; `Complete`
 * waits and rethrows. An error passes down the chain, and each job that inherits one skips its
 * work.
 */
#include "platform/jobs/jobs.h"

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <atomic>
#include <mutex>

#include "platform/core/runtime.h"

namespace overcoat {
namespace {

/// Jobs are small, and idle workers spin on cores that a software renderer needs.
constexpr int kDefaultThreadCount = 2;

class Workers {
public:
    // A task group must not be destroyed while its tasks are unfinished.
    ~Workers() { WaitForAll(); }

    void Run(Action work) {
        _arena->execute([&] { _group.run(std::move(work)); });
    }

    void WaitForAll() {
        // Waiting inside the arena lets the calling thread run queued jobs.
        _arena->execute([this] { _group.wait(); });
    }

    void Resize(int threadCount) {
        WaitForAll();
        _arena = std::make_unique<tbb::task_arena>(threadCount);
    }

private:
    std::unique_ptr<tbb::task_arena> _arena =
        std::make_unique<tbb::task_arena>(kDefaultThreadCount);
    tbb::task_group _group;
};

}  // namespace

struct JobHandle::Job {
    Action work;
    std::exception_ptr
        error;  ///< Its own, or that of a job before it, in which case it is skipped.
    std::atomic<bool> done = false;
    std::mutex mutex;  ///< Makes "not done, so follow it" one step.
    std::vector<std::shared_ptr<Job>> followers;

    /// Whether `follower` was queued behind this job, which is not so once it is done.
    bool TryLead(const std::shared_ptr<Job>& follower) {
        // Without the lock, the job could finish between the test and the `push_back`, and the
        // follower would never run.
        const std::lock_guard lock(mutex);
        if (done) {
            follower->error = error;
            return false;
        }
        followers.push_back(follower);
        return true;
    }

    void Run() {
        try {
            if (!error) {
                work();
            }
        } catch (...) {
            error = std::current_exception();
        }
        std::unique_lock lock(mutex);
        done = true;
        lock.unlock();
        // Once `done` is set nobody adds followers, so the list needs no lock here.
        for (const auto& follower : std::exchange(followers, {})) {
            follower->error = error;
            follower->Run();
        }
    }
};

void JobHandle::Complete() const {
    if (!_job) {
        return;
    }
    if (!_job->done) {
        // Waits for every scheduled job, not just this one.
        Runtime::Service<Workers>().WaitForAll();
    }
    // The error stays stored, so each further call throws it again.
    if (_job->error) {
        std::rethrow_exception(_job->error);
    }
}

JobHandle Jobs::Schedule(Action work, const JobHandle& after) {
    JobHandle handle;
    handle._job = std::make_shared<JobHandle::Job>();
    handle._job->work = std::move(work);
    if (!after._job || !after._job->TryLead(handle._job)) {
        Runtime::Service<Workers>().Run([job = handle._job] { job->Run(); });
    }
    return handle;
}

JobHandle Jobs::ScheduleParallel(int count, std::function<void(int)> work, const JobHandle& after) {
    const auto runBatch = [work = std::move(work)](const tbb::blocked_range<int>& batch) {
        for (int index = batch.begin(); index < batch.end(); ++index) {
            work(index);
        }
    };
    const tbb::blocked_range<int> all(0, std::max(count, 0), kBatchSize);
    // 64 items or fewer make one batch and run as a plain job; 65 get split. A count of 0 or less
    // still yields a job, so others can follow it.
    if (!all.is_divisible()) {
        return Schedule([=] { runBatch(all); }, after);
    }
    return Schedule([=] { tbb::parallel_for(all, runBatch); }, after);
}

void Jobs::SetThreadCount(int count) {
    Runtime::Service<Workers>().Resize(std::max(count, 1));
}

void Jobs::StartThreads() {
    Schedule([] {}).Complete();
}

}  // namespace overcoat
