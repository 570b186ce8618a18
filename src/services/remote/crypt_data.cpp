/*
 * Turns a `ValueMap` into a tagged binary save and back. `Save` writes the version, the count of
 * storable entries, then tag, key and value for each; `Parse` reads them in that same order, so a
 * change to one side needs the same change to the other. `SaveFile` does the file access for all
 * of it.
 */
#include "services/remote/crypt_data.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/save/save_file.h"

namespace overcoat {
namespace {

// These numbers are written into the files, so renumbering them would make existing saves read
// wrongly.
enum class Tag : std::uint8_t { Double = 1, Bool = 2, Text = 3, Int = 4 };

// Expects a tag that `Parse` has already checked. `Int` leaves the switch for the last return, so
// every path gives a value.
QZValue ReadValue(BinaryReader& reader, Tag tag) {
    switch (tag) {
        case Tag::Double:
            return reader.ReadDouble();
        case Tag::Bool:
            return reader.ReadBool();
        case Tag::Text:
            return reader.ReadString();
        case Tag::Int:
            break;
    }
    return reader.ReadInt32();
}

ValueMap Parse(BinaryReader& reader) {
    // The version is read only to move past it; `GetVersionOfSave` is the way to learn it.
    reader.ReadByte();  // There has only ever been one version.
    ValueMap values;
    for (int left = reader.ReadCount(); left > 0; --left) {
        const auto tag = static_cast<Tag>(reader.ReadByte());
        if (tag < Tag::Double || tag > Tag::Int) {
            continue;
        }
        const std::string key = reader.ReadString();
        // `ValueMap::Set` would silently replace the first value, so a repeated key is caught here
        // and treated as damage.
        if (values.Has(key)) {
            throw DamagedData("a key occurs twice");
        }
        values.Set(key, ReadValue(reader, tag));
    }
    return values;
}

// Must accept just the kinds that `WriteEntry` writes. The count in the file comes from here, and
// a mismatch would make `Parse` read too many or too few entries.
bool IsStorable(const ValueMap::Entry& entry) {
    return !std::holds_alternative<std::monostate>(entry.second) &&
           !std::holds_alternative<std::int64_t>(entry.second);
}

void WriteEntry(BinaryWriter& writer, const ValueMap::Entry& entry) {
    const auto begin = [&](Tag tag) {
        writer.WriteByte(static_cast<std::uint8_t>(tag));
        writer.WriteString(entry.first);
    };
    if (const auto* number = std::get_if<double>(&entry.second)) {
        begin(Tag::Double);
        writer.WriteDouble(*number);
    } else if (const auto* flag = std::get_if<bool>(&entry.second)) {
        begin(Tag::Bool);
        writer.WriteBool(*flag);
    } else if (const auto* text = std::get_if<std::string>(&entry.second)) {
        begin(Tag::Text);
        writer.WriteString(*text);
    } else if (const auto* integer = std::get_if<std::int32_t>(&entry.second)) {
        begin(Tag::Int);
        writer.WriteInt32(*integer);
    }
}

}  // namespace

// Reads and parses the whole file, so it costs as much as `Load`; a caller that needs the values
// can call `Load` alone.
bool CryptData::ExistsSave(std::string_view name) {
    return Load(name).has_value();
}

std::optional<ValueMap> CryptData::Load(std::string_view name) {
    return SaveFile(name).Read(Parse);
}

void CryptData::Save(const ValueMap& values, std::string_view name, std::uint8_t version) {
    SaveFile(name).Write([&](BinaryWriter& writer) {
        writer.WriteByte(version);
        // Counts what will be written, not what the map holds: with a double, a text and a 64-bit
        // integer the count is 2.
        writer.WriteCount(
            static_cast<std::size_t>(std::ranges::count_if(values.Entries(), IsStorable)));
        for (const ValueMap::Entry& entry : values.Entries()) {
            WriteEntry(writer, entry);
        }
    });
}

std::uint8_t CryptData::GetVersionOfSave(std::string_view name) {
    // Reads just the first byte and never runs `Parse`.
    const auto version =
        SaveFile(name).Read([](BinaryReader& reader) { return reader.ReadByte(); });
    if (!version) {
        throw std::runtime_error("Save file is not exists!");
    }
    return *version;
}

void CryptData::ClearSave(std::string_view name) {
    SaveFile(name).Delete();
}

}  // namespace overcoat
