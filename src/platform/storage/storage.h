#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string_view>

#include "platform/storage/byte_stream.h"

namespace overcoat {

enum class ReadResult { Missing, Read, Damaged };

/// How an unreadable file comes to be "<name>.damaged".
enum class WhenDamaged {
    Move,
    Copy,  ///< For a file that must never be missing: its owner writes over it next.
};

/// The files in the data folder, named without a path.
class Storage {
public:
    static std::filesystem::path PathOf(std::string_view name);
    static bool Exists(std::string_view name);
    /// A missing file is no error.
    static void Delete(std::string_view name);

    /// Replaces the file whole. On failure the old file stays, an error is logged and the result is
    /// false.
    static bool Write(std::string_view name, std::span<const std::uint8_t> bytes);
    static bool WriteText(std::string_view name, std::string_view text);
    /// Replaces the file whole on another thread, so that the frame does not wait for the disk.
    /// Reads see the new bytes at once. On failure the old file stays and an error is logged by a
    /// later call of this class.
    static void WriteLater(std::string_view name, Bytes bytes);
    /// Returns when every file that `WriteLater` was given is on the disk.
    static void Finish();

    /// Hands the file's bytes to `parse`. When they cannot be had, or `parse` throws `DamagedData`,
    /// the file is kept as "<name>.damaged" and an error is logged.
    static ReadResult Read(std::string_view name, const std::function<void(Bytes)>& parse,
                           WhenDamaged whenDamaged = WhenDamaged::Move);
};

}  // namespace overcoat
