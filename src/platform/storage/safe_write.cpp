/*
 * Writes the new bytes to a temporary file, syncs and closes it, and only then renames it over the
 * target. The sync must come before the rename, or the target's name could refer to data that has
 * not reached the disk. The first error stops the later steps except for closing and cleaning up.
 */
#include "platform/storage/safe_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace overcoat {
namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAndSync(int file, std::span<const std::uint8_t> bytes,
                             const FileCalls& calls) {
    while (!bytes.empty()) {
        const std::ptrdiff_t written = calls.write(file, bytes.data(), bytes.size());
        if (written > 0) {
            // A write may take only part: if 4 of 10 bytes were taken, the next round offers the
            // other 6.
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        } else if (written == 0) {
            // Writing nothing sets no `errno`, and trying again could loop forever.
            return std::make_error_code(std::errc::io_error);
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    return calls.sync(file) == 0 ? std::error_code() : LastError();
}

}  // namespace

FileCalls FileCalls::System() {
    return {.write = ::write, .sync = ::fsync, .close = ::close, .rename = std::rename};
}

std::error_code WriteSafely(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                            const FileCalls& calls) {
    const std::string temporary = path.string() + ".new";
    const int file =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) {
        return LastError();
    }
    std::error_code error = WriteAndSync(file, bytes, calls);
    // Closes even after an error, but does not let a second failure hide the first.
    if (calls.close(file) != 0 && !error) {
        error = LastError();
    }
    if (!error && calls.rename(temporary.c_str(), path.c_str()) != 0) {
        error = LastError();
    }
    // The error was captured above, so `unlink` may change `errno` freely.
    if (error) {
        ::unlink(temporary.c_str());
    }
    return error;
}

}  // namespace overcoat
