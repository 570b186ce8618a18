/*
 * Keeps the stored values in a map in memory and mirrors it to one file. `Store` loads the file
 * when it is constructed, and lookups are then answered from the map. A change goes to the map
 * first, and then `Save` encodes and writes the whole map. `Decode` and `Encode` must agree on the
 * order of the fields, and `kVersion` guards that layout.
 */
#include "platform/storage/key_value_store.h"

#include <map>
#include <variant>

#include "platform/core/runtime.h"
#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"
#include "platform/storage/storage.h"

namespace overcoat {
namespace {

constexpr std::string_view kFileName = "preferences";
constexpr std::uint8_t kVersion = 1;

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

/// After the version and a count, each entry is its key, whether it holds a text, and the value.
Values Decode(Bytes bytes) {
    MemoryStream stream(std::move(bytes));
    BinaryReader reader(stream);
    if (reader.ReadByte() != kVersion) {
        throw DamagedData("unknown version");
    }
    Values values;
    for (int left = reader.ReadCount(); left > 0; --left) {
        // The key needs a statement of its own: in a single assignment the right side is evaluated
        // first, which would read the value before its key. A repeated key keeps its last value.
        Value& value = values[reader.ReadString()];
        value = reader.ReadBool() ? Value(reader.ReadString()) : Value(reader.ReadInt32());
    }
    return values;
}

Bytes Encode(const Values& values) {
    MemoryStream stream;
    BinaryWriter writer(stream);
    writer.WriteByte(kVersion);
    writer.WriteCount(values.size());
    for (const auto& [key, value] : values) {
        const auto* text = std::get_if<std::string>(&value);
        writer.WriteString(key);
        writer.WriteBool(text != nullptr);
        if (text != nullptr) {
            writer.WriteString(*text);
        } else {
            writer.WriteInt32(std::get<int>(value));
        }
    }
    return stream.Contents();
}

class Store {
public:
    Store() {
        // When the file is missing, or `Decode` throws, the assignment never happens and the store
        // starts empty.
        Storage::Read(kFileName, [this](Bytes bytes) { _values = Decode(std::move(bytes)); });
    }

    const Value* Find(std::string_view key) const {
        const auto entry = _values.find(key);
        return entry != _values.end() ? &entry->second : nullptr;
    }

    bool Set(std::string_view key, Value value) {
        const Value* old = Find(key);
        // Compared before the map is overwritten. Values of different kinds count as different, so
        // replacing the integer 1 with the text "1" is a change.
        const bool changed = old == nullptr || *old != value;
        _values.insert_or_assign(std::string(key), std::move(value));
        return Save(changed);
    }

    bool Delete(std::string_view key) { return Save(_values.erase(std::string(key)) > 0); }

private:
    bool Save(bool changed) {
        // An unchanged map is not written again unless the last write failed; then even setting an
        // equal value or deleting an absent key tries again. The map keeps a change whose write
        // failed.
        if (changed || !_isStored) {
            _isStored = Storage::Write(kFileName, Encode(_values));
        }
        return _isStored;
    }

    Values _values;
    bool _isStored = true;
};

Store& TheStore() {
    return Runtime::Service<Store>();
}

}  // namespace

bool KeyValueStore::HasKey(std::string_view key) {
    return TheStore().Find(key) != nullptr;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) {
    // `std::get_if` gives null both for a null pointer and for the other kind of value, so one
    // check covers an absent key too.
    const int* value = std::get_if<int>(TheStore().Find(key));
    return value != nullptr ? *value : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = std::get_if<std::string>(TheStore().Find(key));
    return value != nullptr ? *value : std::string(fallback);
}

bool KeyValueStore::SetInt(std::string_view key, int value) {
    return TheStore().Set(key, value);
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    return TheStore().Set(key, std::string(value));
}

bool KeyValueStore::DeleteKey(std::string_view key) {
    return TheStore().Delete(key);
}

}  // namespace overcoat
