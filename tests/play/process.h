#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "playtest/temporary_folder.h"

namespace overcoat {

/// A shell command that runs beside the test, and is killed with this object. The project's
/// programs are on its path, and the game's own data folder is a fresh one.
class Process {
public:
    /// The command's last program should be started with `exec`, for signals to reach it.
    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    bool IsRunning();
    void Signal(int signal);
    /// The exit status, or minus the signal that ended it.
    int Wait();

    /// Standard output and standard error so far.
    std::string Output() const;
    /// Waits until the output holds `text`. False when the process ends first, or after minutes.
    bool Prints(const std::string& text);

private:
    void Reap(int options);

    TemporaryFolder _folder;
    pid_t _id = 0;
    std::optional<int> _status;
};

}  // namespace overcoat
