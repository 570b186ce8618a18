/*
 * Runs a shell command as a child in a temporary folder and gathers what it prints in the file
 * `output` there. Questions about the child's life go through Reap, which keeps the exit status
 * once it has it. The destructor asks the child to end and then waits for it.
 */
#include "play/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "play/files.h"

namespace overcoat {

Process::Process(const std::string& command) {
    const std::string programs = std::filesystem::canonical("/proc/self/exe").parent_path();
    std::string script =
        fmt::format("cd '{}'; exec >output 2>&1; export PATH='{}':$PATH XDG_DATA_HOME=$PWD; {}",
                    _folder.Path(), programs, command);
    std::string shell = "/bin/sh";
    std::string option = "-c";
    const std::array<char*, 4> arguments{shell.data(), option.data(), script.data(), nullptr};
    if (posix_spawn(&_id, shell.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + command);
    }
}

Process::~Process() {
    Signal(SIGTERM);
    Wait();
}

bool Process::IsRunning() {
    Reap(WNOHANG);
    return !_status;
}

void Process::Signal(int signal) {
    if (IsRunning()) {
        kill(_id, signal);
    }
}

int Process::Wait() {
    Reap(0);
    return _status.value();
}

std::string Process::Output() const {
    return ReadFile(_folder.Path() + "/output");
}

bool Process::Prints(const std::string& text) {
    using namespace std::chrono_literals;
    const auto isPrinted = [&] { return Output().find(text) != std::string::npos; };
    const auto deadline = std::chrono::steady_clock::now() + 3min;
    while (!isPrinted() && IsRunning() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
    }
    // A last look, since the process may print the text and end between the look and IsRunning.
    return isPrinted();
}

void Process::Reap(int options) {
    int status = 0;
    // Once reaped, the id may pass to another process, so it is not waited for again. While the
    // child runs, WNOHANG yields 0 and _status stays empty. Exit 2 gives 2, SIGKILL gives -9.
    if (!_status && waitpid(_id, &status, options) == _id) {
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
}

}  // namespace overcoat
