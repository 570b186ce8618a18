/*
 * Maps names to paths in the data folder and keeps two ways of writing consistent: `Write`
 * replaces a file on the calling thread, while `WriteLater` queues it with the shared
 * `BackgroundWriter`. Reads ask that writer for pending bytes before they turn to the disk.
 * Operations that touch the file itself let the queue run dry first where an older write could
 * otherwise land after them. Failures in the background are kept by the writer until a call here
 * logs them.
 */
#include "platform/storage/storage.h"

#include <SDL_filesystem.h>

#include <fstream>
#include <memory>
#include <optional>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/storage/background_writer.h"
#include "platform/storage/binary_reader.h"
#include "platform/storage/safe_write.h"

namespace overcoat {
namespace {

namespace fs = std::filesystem;

/// No file of ours comes near this.
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024 * 1024;

// Uses the folder from the options, or else the one that SDL prefers, or else a relative one. If
// it cannot be created, that is logged and the path is kept.
struct DataFolder {
    fs::path path = Runtime::Options().dataFolder;

    DataFolder() {
        if (path.empty()) {
            const std::unique_ptr<char, decltype(&SDL_free)> preferred(
                SDL_GetPrefPath("", "overcoat"), SDL_free);
            path = preferred ? fs::path(preferred.get()) : fs::path("overcoat-saves");
        }
        std::error_code error;
        fs::create_directories(path, error);
        if (error) {
            Log::Error("The data folder {} cannot be made: {}", path.string(), error.message());
        }
    }
};

// Reports every failure as `DamagedData`, so that `Storage::Read` treats a file that it cannot
// load like one that it cannot parse.
Bytes ReadWhole(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // Checked before the buffer is allocated, so that an absurd size does not exhaust memory.
    if (error || size > kMaxFileBytes) {
        throw DamagedData(error ? error.message() : "it is too large");
    }
    Bytes bytes(size);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
        throw DamagedData("it cannot be opened");
    }
    return bytes;
}

// A move frees the original name, while a copy leaves it in place by giving the file a second
// name. If linking fails, the copy falls back to the move.
void KeepAsDamaged(const fs::path& path, WhenDamaged whenDamaged) {
    const fs::path kept = path.string() + ".damaged";
    std::error_code error;
    if (whenDamaged == WhenDamaged::Copy) {
        // A second name, unlike a second file, needs no room on a full disk.
        fs::remove(kept, error);
        // Linking fails when the name is taken, hence the removal above; the rename below replaces
        // an older file by itself.
        fs::create_hard_link(path, kept, error);
        if (!error) {
            return;
        }
    }
    fs::rename(path, kept, error);
    if (error) {
        Log::Error("{} cannot be made: {}", kept.string(), error.message());
    }
}

BackgroundWriter& Writer() {
    return Runtime::Service<BackgroundWriter>();
}

/// What is waiting to be written when there is such, or else what is on the disk.
Bytes Current(const fs::path& path) {
    std::optional<Bytes> pending = Writer().Pending(path);
    return pending ? std::move(*pending) : ReadWhole(path);
}

}  // namespace

fs::path Storage::PathOf(std::string_view name) {
    return Runtime::Service<DataFolder>().path / name;
}

bool Storage::Exists(std::string_view name) {
    Writer().LogFailures();
    std::error_code error;
    // A file that has only been queued counts as existing.
    return Writer().Pending(PathOf(name)) || fs::exists(PathOf(name), error);
}

void Storage::Delete(std::string_view name) {
    // Otherwise a write still waiting could bring the file back after its removal.
    Finish();
    std::error_code error;
    fs::remove(PathOf(name), error);
    if (error) {
        Log::Error("\"{}\" cannot be deleted: {}", name, error.message());
    }
}

bool Storage::Write(std::string_view name, std::span<const std::uint8_t> bytes) {
    // So that what waits for the file does not land after these bytes.
    if (Writer().Pending(PathOf(name))) {
        Writer().Finish();
    }
    Writer().LogFailures();
    const std::error_code error = WriteSafely(PathOf(name), bytes);
    if (error) {
        Log::Error("\"{}\" cannot be saved: {}", name, error.message());
    }
    return !error;
}

bool Storage::WriteText(std::string_view name, std::string_view text) {
    return Write(name, Bytes(text.begin(), text.end()));
}

void Storage::WriteLater(std::string_view name, Bytes bytes) {
    Writer().LogFailures();
    Writer().Write(PathOf(name), std::move(bytes));
}

void Storage::Finish() {
    Writer().Finish();
    // Comes after the wait, so that failures of the writes just finished are logged too.
    Writer().LogFailures();
}

ReadResult Storage::Read(std::string_view name, const std::function<void(Bytes)>& parse,
                         WhenDamaged whenDamaged) {
    if (!Exists(name)) {
        return ReadResult::Missing;
    }
    try {
        // Only `DamagedData` is caught; anything else that `parse` throws reaches the caller.
        parse(Current(PathOf(name)));
        return ReadResult::Read;
    } catch (const DamagedData& damage) {
        // What is set aside is the file on the disk.
        Finish();
        Log::Error("\"{0}\" is unreadable ({1}) and is kept as \"{0}.damaged\"", name,
                   damage.what());
        KeepAsDamaged(PathOf(name), whenDamaged);
        return ReadResult::Damaged;
    }
}

}  // namespace overcoat
