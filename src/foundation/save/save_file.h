#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>

#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"
#include "platform/storage/storage.h"

namespace overcoat {

/// One scrambled binary file in the data folder. Every save goes through this class:
///
///     constexpr SaveFile kFile("MoneySave");
///     kFile.Write([&](BinaryWriter& writer) { writer.WriteInt32(coins); });
///     coins = kFile.Read([](BinaryReader& reader) { return reader.ReadInt32(); }).value_or(0);
class SaveFile {
public:
    /// `name` must outlive this object.
    explicit constexpr SaveFile(std::string_view name) : _name(name) {}

    bool Exists() const { return Storage::Exists(_name); }
    void Delete() const { Storage::Delete(_name); }

    /// Replaces the file on another thread, so that the frame does not wait for the disk; reads
    /// see the new file at once. On failure the old file stays and an error is logged.
    void Write(const std::function<void(BinaryWriter&)>& compose) const;
    /// Replaces the file before it returns. On failure the old file stays, an error is logged and
    /// the result is false.
    bool WriteNow(const std::function<void(BinaryWriter&)>& compose) const;

    /// What `parse` returns, or nothing when the file is missing or damaged. `parse` may throw
    /// `DamagedData` itself; a damaged file is logged and kept as "<name>.damaged".
    template <class Parse>
    auto Read(Parse parse, WhenDamaged whenDamaged = WhenDamaged::Move) const {
        std::optional<std::invoke_result_t<Parse, BinaryReader&>> record;
        Open([&](BinaryReader& reader) { record = parse(reader); }, whenDamaged);
        return record;
    }

private:
    static Bytes Compose(const std::function<void(BinaryWriter&)>& compose);
    void Open(const std::function<void(BinaryReader&)>& parse, WhenDamaged whenDamaged) const;

    std::string_view _name;
};

}  // namespace overcoat
