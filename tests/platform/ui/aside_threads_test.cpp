#include "platform/ui/draw/aside_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <optional>
#include <stdexcept>
#include <vector>

namespace overcoat::ui {
namespace {

TEST(AsideThreads, EachDrawingGivesItsResultOrItsError) {
    AsideThreads threads(2);
    std::vector<std::future<int>> drawings;
    constexpr int kDrawings = 50;
    for (int i = 0; i < kDrawings; ++i) {
        drawings.push_back(threads.Run([i] { return i * i; }));
    }
    auto failing = threads.Run([]() -> int { throw std::runtime_error("unreadable"); });
    for (int i = 0; i < kDrawings; ++i) {
        EXPECT_EQ(drawings[i].get(), i * i);
    }
    EXPECT_THROW(failing.get(), std::runtime_error);
}

// The first drawing lasts until the second is dropped, so ending the threads must drop what waits
// instead of drawing it, or it would never return.
TEST(AsideThreads, EndingDropsTheDrawingsNotBegunAndWaitsForTheOneUnderWay) {
    std::atomic<int> drawn = 0;
    std::shared_future<void> second;
    std::optional<AsideThreads> threads(std::in_place, 1);
    std::promise<void> secondKnown;
    auto first = threads->Run([&, known = secondKnown.get_future()]() mutable {
        known.wait();
        second.wait();
    });
    second = threads->Run([&] { ++drawn; }).share();
    secondKnown.set_value();
    for (int i = 0; i < 10; ++i) {
        threads->Run([&] { ++drawn; });
    }
    threads.reset();
    EXPECT_EQ(drawn, 0);
    EXPECT_THROW(second.get(), std::future_error);
}

}  // namespace
}  // namespace overcoat::ui
