#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/byte_stream.h"

namespace overcoat {

/// Replaces files on a thread of its own, one at a time in the order that they were handed over,
/// so that no frame waits for the disk: a synced write takes a millisecond or two, and over 100 ms
/// while the disk is busy. Use it from one thread.
class BackgroundWriter {
public:
    BackgroundWriter();
    /// Writes what is still waiting first, and logs what failed.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    /// Bytes for a file that is still waiting replace its older bytes.
    void Write(std::filesystem::path path, Bytes bytes);
    /// The newest bytes handed over for the file that may not be on the disk yet.
    std::optional<Bytes> Pending(const std::filesystem::path& path) const;
    /// Returns when everything handed over is written.
    void Finish();
    /// Logs the files that could not be written since the last call. Their old files stay.
    void LogFailures();

private:
    struct File {
        std::filesystem::path path;
        Bytes bytes;
    };
    struct Failure {
        std::filesystem::path path;
        std::string reason;
    };

    void Run();

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<File> _waiting;
    std::optional<File> _writing;
    std::vector<Failure> _failures;
    bool _stopping = false;
    std::thread _thread;  ///< Last, so that it starts after the rest.
};

}  // namespace overcoat
