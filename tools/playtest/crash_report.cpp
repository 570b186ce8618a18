#include "playtest/crash_report.h"

#include <execinfo.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <vector>

namespace overcoat::playtest {

// A build with AddressSanitizer reports crashes itself, and better.
#ifndef __SANITIZE_ADDRESS__
namespace {

constexpr int kMostCalls = 64;
/// Bytes of the stack that the report runs on, so that it can report a stack that overflowed.
constexpr std::size_t kReportStack = 64 * 1024;
constexpr std::array kCrashes{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

void Write(const char* text) {
    // Nothing can be done about a report that cannot be written.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text, std::strlen(text));
}

// Only calls that are safe in a signal handler: the heap may be what broke.
void Report(int signal) {
    Write("playtest: crashed with signal SIG");
    const char* name = sigabbrev_np(signal);
    Write(name != nullptr ? name : "?");
    Write(", in these calls:\n");
    std::array<void*, kMostCalls> calls{};
    backtrace_symbols_fd(calls.data(), backtrace(calls.data(), kMostCalls), STDERR_FILENO);
    // The handler was reset on the way in, so this ends the process as the signal would have.
    raise(signal);
}

}  // namespace

void ReportCrashes() {
    // Loads what `backtrace` needs now, since loading it in the handler would allocate.
    std::array<void*, 1> warm{};
    backtrace(warm.data(), 1);
    static std::vector<char> stack(kReportStack);
    stack_t alternate{};
    alternate.ss_sp = stack.data();
    alternate.ss_size = stack.size();
    sigaltstack(&alternate, nullptr);
    struct sigaction action {};
    action.sa_handler = Report;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int signal : kCrashes) {
        sigaction(signal, &action, nullptr);
    }
}
#else
void ReportCrashes() {}
#endif

}  // namespace overcoat::playtest
