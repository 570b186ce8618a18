/*
 * Sends log lines to the run's sink or to standard error, and keeps the count and text of faults.
 * The switch, sink and fault record live in a runtime service, so they belong to the run.
 */
#include "platform/core/log.h"

#include <cstdio>

#include "platform/content/broken_content.h"
#include "platform/core/ref.h"
#include "platform/core/runtime.h"

namespace overcoat {
namespace {

struct LogState {
    bool enabled = true;
    Log::Sink sink;
    int faultCount = 0;
    std::string lastFault;
};

LogState& State() {
    return Runtime::Service<LogState>();
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    // The state can be asked for only while a runtime exists; outside one, lines go straight to
    // standard error, with neither switch nor sink.
    if (Runtime::Exists()) {
        if (level == LogLevel::Info && !State().enabled) {
            return;
        }
        if (State().sink) {
            State().sink(level, line);
            return;
        }
    }
    // Not fmt::print, which throws when the disk behind standard error is full.
    const std::string text = fmt::format("{}{}\n", level == LogLevel::Error ? "error: " : "", line);
    std::fputs(text.c_str(), stderr);
}

void Log::SetEnabled(bool enabled) {
    State().enabled = enabled;
}

void Log::SetSink(Sink sink) {
    State().sink = std::move(sink);
}

void Log::Fault(const std::type_info& source, const std::exception& error) {
    // A held content error, or one that follows it, is neither counted nor logged as a fault.
    if (BrokenContent::Hold(error)) {
        return;
    }
    LogState& state = State();
    // Count and text are stored before writing, so a sink that asks for them already sees this
    // fault.
    ++state.faultCount;
    state.lastFault = fmt::format("fault in {}: {}", TypeName(source), error.what());
    Write(LogLevel::Error, state.lastFault);
}

int Log::FaultCount() {
    return State().faultCount;
}

std::string Log::LastFault() {
    return State().lastFault;
}

}  // namespace overcoat
