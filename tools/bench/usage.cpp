/*
 * Reads the process's processor time and memory from the system's clocks, its resource counters,
 * /proc and the allocator, and converts them to milliseconds and MiB. Each call takes a fresh
 * reading and keeps nothing, so the cost of a stretch is the difference of two readings.
 */
#include "bench/usage.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

namespace overcoat::bench {
namespace {

constexpr double kKibi = 1024.0;

double MillisecondsOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    // For example, 2 s and 500,000 ns become 2000.5 ms.
    const auto spent = std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    return std::chrono::duration<double, std::milli>(spent).count();
}

}  // namespace

ResidentShares ResidentShares::Now() {
    ResidentShares shares;
    // Points at the share that the current mapping belongs to: a mapping's first line moves it,
    // and the Rss line that follows adds to it.
    double* share = &shares.anonymous;
    std::ifstream map("/proc/self/smaps");
    for (std::string line; std::getline(map, line);) {
        std::istringstream words(line);
        std::string first;
        // The first word tells the lines apart: a range such as 7f00-7f10 has a hyphen and no
        // colon at its end, while a field's name ends in a colon.
        words >> first;
        if (first == "Rss:") {
            double kibibytes = 0.0;
            words >> kibibytes;
            *share += kibibytes / kKibi;
        } else if (first.find('-') != std::string::npos && first.back() != ':') {
            // A mapping's first line: its range, access, offset, device, inode and name.
            std::string access;
            std::string offset;
            std::string device;
            std::string inode;
            std::string name;
            words >> access >> offset >> device >> inode >> name;
            // A mapping without a name leaves the string empty and counts as anonymous, as does
            // [stack].
            share = name == "[heap]"        ? &shares.heap
                    : name.starts_with('/') ? &shares.files
                                            : &shares.anonymous;
        }
    }
    return shares;
}

ProcessorTime ProcessorTime::Now() {
    // The thread clock is that of the calling thread, so mainThread is right only when the main
    // thread calls this.
    return {MillisecondsOf(CLOCK_THREAD_CPUTIME_ID), MillisecondsOf(CLOCK_PROCESS_CPUTIME_ID)};
}

double ResidentMebibytes() {
    double mappedPages = 0.0;
    double residentPages = 0.0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    // The file counts in pages: 2560 of them at 4096 bytes are 10 MiB.
    return residentPages * getpagesize() / (kKibi * kKibi);
}

double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, so one division is enough.
    return static_cast<double>(usage.ru_maxrss) / kKibi;
}

double AllocatedMebibytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (kKibi * kKibi);
}

double FreeHeapMebibytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.fordblks) / (kKibi * kKibi);
}

}  // namespace overcoat::bench
