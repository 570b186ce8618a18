/*
 * Runs queued work on threads that take it in order; `_mutex` guards the queue and the stop flag,
 * and each wait tests both.
 */
#include "platform/ui/draw/aside_threads.h"

namespace overcoat::ui {

AsideThreads::~AsideThreads() {
    {
        // The flag is set under the lock, so that a thread between its test and its sleep cannot
        // miss the wake-up.
        const std::lock_guard lock(_mutex);
        _isStopping = true;
        _queue.clear();
    }
    _asked.notify_all();
    for (std::thread& thread : _threads) {
        thread.join();
    }
}

void AsideThreads::Push(std::function<void()> work) {
    {
        const std::lock_guard lock(_mutex);
        _queue.push_back(std::move(work));
        if (_threads.empty()) {
            for (int i = 0; i < _count; ++i) {
                _threads.emplace_back([this] { Work(); });
            }
        }
    }
    _asked.notify_one();
}

void AsideThreads::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _asked.wait(lock, [this] { return _isStopping || !_queue.empty(); });
        if (_isStopping) {
            return;
        }
        std::function<void()> work = std::move(_queue.front());
        _queue.pop_front();
        // Released during the work, so that `Push` and the other threads need not wait for it.
        lock.unlock();
        work();
        lock.lock();
    }
}

}  // namespace overcoat::ui
