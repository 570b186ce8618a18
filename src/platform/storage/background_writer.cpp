/*
 * Writes files on a thread of its own, so that callers need not wait for the disk. `Write` queues
 * a file, and `Run` takes the files one at a time from the front, holding the lock except during
 * the write itself. One condition variable signals both new work to the thread and finished work
 * to `Finish`.
 */
#include "platform/storage/background_writer.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"
#include "platform/storage/safe_write.h"

namespace overcoat {

// The thread may enter `Run` at once, so the members that `Run` uses must be declared before
// `_thread`.
BackgroundWriter::BackgroundWriter() : _thread([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    // `Run` returns only once the queue is empty, so files still waiting are written first, and
    // their failures are there to be logged below.
    _thread.join();
    LogFailures();
}

void BackgroundWriter::Write(std::filesystem::path path, Bytes bytes) {
    {
        const std::scoped_lock lock(_mutex);
        const auto same = std::ranges::find(_waiting, path, &File::path);
        if (same != _waiting.end()) {
            // Replaces bytes whose writing has not begun and keeps the file's place in the queue.
            // A file already being written has left the queue, so newer bytes for it are queued
            // anew.
            same->bytes = std::move(bytes);
        } else {
            _waiting.push_back({std::move(path), std::move(bytes)});
        }
    }
    _changed.notify_all();
}

std::optional<Bytes> BackgroundWriter::Pending(const std::filesystem::path& path) const {
    const std::scoped_lock lock(_mutex);
    // The queue comes first because its bytes are newer than those being written to the same path.
    if (const auto waiting = std::ranges::find(_waiting, path, &File::path);
        waiting != _waiting.end()) {
        return waiting->bytes;
    }
    if (_writing && _writing->path == path) {
        return _writing->bytes;
    }
    return std::nullopt;
}

void BackgroundWriter::Finish() {
    std::unique_lock lock(_mutex);
    // An empty queue is not enough, as the last file leaves it before it is written.
    _changed.wait(lock, [this] { return _waiting.empty() && !_writing; });
}

void BackgroundWriter::LogFailures() {
    std::vector<Failure> failures;
    {
        const std::scoped_lock lock(_mutex);
        failures = std::exchange(_failures, {});
    }
    for (const Failure& failure : failures) {
        Log::Error("\"{}\" cannot be saved: {}", failure.path.filename().string(), failure.reason);
    }
}

void BackgroundWriter::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _stopping || !_waiting.empty(); });
        if (_waiting.empty()) {
            return;
        }
        _writing = std::move(_waiting.front());
        _waiting.pop_front();
        // The other thread only reads the file that is being written, so it is read here unlocked.
        const File& file = *_writing;
        lock.unlock();
        const std::error_code error = WriteSafely(file.path, file.bytes);
        lock.lock();
        if (error) {
            _failures.push_back({file.path, error.message()});
        }
        // `file` refers into `_writing`, so the failure has to be recorded before this.
        _writing.reset();
        _changed.notify_all();
    }
}

}  // namespace overcoat
