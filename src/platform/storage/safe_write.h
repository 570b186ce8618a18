#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <system_error>

namespace overcoat {

/// The system calls that can lose data, replaceable so that each failure can be tried.
/// They answer like their POSIX namesakes.
struct FileCalls {
    std::function<std::ptrdiff_t(int file, const void* data, std::size_t size)> write;
    std::function<int(int file)> sync;
    std::function<int(int file)> close;
    std::function<int(const char* from, const char* to)> rename;

    static FileCalls System();
};

/// Replaces a file through a temporary one beside it, so that it is always either the old file or
/// the new one. Returns the first error met.
std::error_code WriteSafely(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                            const FileCalls& calls = FileCalls::System());

}  // namespace overcoat
