#include "bench/usage.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <fstream>

namespace overcoat::bench {
namespace {

constexpr double kKibi = 1024.0;

double MillisecondsOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    const auto spent = std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    return std::chrono::duration<double, std::milli>(spent).count();
}

}  // namespace

ProcessorTime ProcessorTime::Now() {
    return {MillisecondsOf(CLOCK_THREAD_CPUTIME_ID), MillisecondsOf(CLOCK_PROCESS_CPUTIME_ID)};
}

double ResidentMebibytes() {
    double mappedPages = 0.0;
    double residentPages = 0.0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * getpagesize() / (kKibi * kKibi);
}

double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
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
