#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace overcoat::ui {

/// A fixed few threads that draw pictures and letters aside from the frame, in the order asked,
/// started with the first drawing. A thread for each drawing would let the allocator give every
/// one that overlaps another a heap of its own, which it keeps once the thread ends.
class AsideThreads {
public:
    explicit AsideThreads(int count) : _count(count) {}
    AsideThreads(const AsideThreads&) = delete;
    AsideThreads& operator=(const AsideThreads&) = delete;
    /// Drops the drawings not yet begun, whose futures then hold a broken promise, and waits for
    /// those under way.
    ~AsideThreads();

    template <class Draw>
    std::future<std::invoke_result_t<Draw>> Run(Draw draw) {
        using Task = std::packaged_task<std::invoke_result_t<Draw>()>;
        auto task = std::make_shared<Task>(std::move(draw));
        auto drawing = task->get_future();
        Push([task] { (*task)(); });
        return drawing;
    }

private:
    void Push(std::function<void()> work);
    void Work();

    int _count = 0;
    std::mutex _mutex;
    std::condition_variable _asked;
    std::deque<std::function<void()>> _queue;
    bool _isStopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace overcoat::ui
