/*
 * Runs chains of jobs linked by their handles and checks their order and how a failure travels
 * along them. The jobs refer to the test's local variables, so Complete has to be called before
 * these go out of scope.
 */
#include "platform/jobs/jobs.h"

#include <numeric>

#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

using JobsTest = RuntimeFixture;

TEST_F(JobsTest, AChainRunsInOrderOnAnyNumberOfThreads) {
    for (const int threads : {1, 8}) {
        Jobs::SetThreadCount(threads);
        std::vector<int> values(1000);
        int sum = 0;
        // Each index writes its own element, so the parallel calls need no lock.
        JobHandle job = Jobs::ScheduleParallel(1000, [&](int i) { values[i] = i; });
        job = Jobs::ScheduleParallel(
            1000, [&](int i) { values[i] *= 2; }, job);
        job = Jobs::Schedule([&] { sum = std::accumulate(values.begin(), values.end(), 0); }, job);
        job.Complete();
        // Twice the sum of 0 to 999. A doubling that ran before its element was filled would be
        // lost and lower the total.
        EXPECT_EQ(sum, 999 * 1000);
    }
}

TEST_F(JobsTest, AnExceptionSkipsTheFollowersAndReachesTheMainThread) {
    bool followed = false;
    const JobHandle failing = Jobs::Schedule([] { throw std::runtime_error("spilt"); });
    const JobHandle follower = Jobs::Schedule([&] { followed = true; }, failing);
    // Waiting on the follower is enough: the error thrown by the first job comes out here.
    EXPECT_THROW(follower.Complete(), std::runtime_error);
    EXPECT_FALSE(followed);
}

}  // namespace
}  // namespace overcoat
