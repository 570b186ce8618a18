#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace overcoat {

enum class LogLevel { Info, Error };

/// The log, written to standard error. An error line reports trouble that the game handles;
/// a fault is an exception that nothing handled, and fails tests and scripted play.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view line);

    /// Switches the plain lines on or off; errors are always written.
    static void SetEnabled(bool enabled);
    /// Sends this run's lines to `sink` instead of standard error.
    static void SetSink(Sink sink);

    /// Logs and counts an exception that escaped from code of the type `source`.
    static void Fault(const std::type_info& source, const std::exception& error);
    static int FaultCount();
    static std::string LastFault();
};

/// Runs `call`, turning an exception into a fault of the type `source`.
template <class Call>
void Guarded(const std::type_info& source, Call&& call) {
    try {
        std::forward<Call>(call)();
    } catch (const std::exception& error) {
        Log::Fault(source, error);
    }
}

}  // namespace overcoat
