#pragma once

#include <chrono>

namespace overcoat::bench {

/// Wall time since it was made.
class Stopwatch {
public:
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - _start).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start = Clock::now();
};

/// Milliseconds that the processor has worked. Unlike wall time, they change little with whatever
/// else the machine is doing.
struct ProcessorTime {
    double mainThread = 0.0;
    double allThreads = 0.0;

    static ProcessorTime Now();
};

/// What the process has in memory, libraries included.
double ResidentMebibytes();
/// The most of that so far.
double PeakMebibytes();
/// Where the resident memory lies, in MiB, from the process's map of its memory.
struct ResidentShares {
    double heap = 0.0;       ///< The allocator's main heap, free parts that it touched included.
    double anonymous = 0.0;  ///< Of no file: its other heaps, its blocks of 1 MiB or more, stacks.
    double files = 0.0;      ///< Mapped files: code, and fonts.

    static ResidentShares Now();
};

/// What the process has allocated and not freed, which includes a software renderer's textures.
double AllocatedMebibytes();
/// What the allocator holds free, and has not handed back to the system.
double FreeHeapMebibytes();

}  // namespace overcoat::bench
