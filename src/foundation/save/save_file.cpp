/*
 * Composes and parses save files in memory, with an `EncryptionStream` between the binary reader
 * or writer and the bytes, and leaves the disk to `Storage`.
 */
#include "foundation/save/save_file.h"

#include <utility>

#include "foundation/save/encryption_stream.h"
#include "platform/device/services_settings.h"

namespace overcoat {

void SaveFile::Write(const std::function<void(BinaryWriter&)>& compose) const {
    // `compose` runs to its end before the bytes are handed over, so what it captured by reference
    // need not outlive this call.
    Storage::WriteLater(_name, Compose(compose));
}

bool SaveFile::WriteNow(const std::function<void(BinaryWriter&)>& compose) const {
    return Storage::Write(_name, Compose(compose));
}

Bytes SaveFile::Compose(const std::function<void(BinaryWriter&)>& compose) {
    MemoryStream file;
    EncryptionStream stream(file, ServicesSettings::Current().saveKey);
    BinaryWriter writer(stream);
    compose(writer);
    // Taken from the stream underneath, so the bytes are the scrambled ones.
    return file.Contents();
}

void SaveFile::Open(const std::function<void(BinaryReader&)>& parse,
                    WhenDamaged whenDamaged) const {
    const auto unscramble = [&parse](Bytes bytes) {
        MemoryStream file(std::move(bytes));
        EncryptionStream stream(file, ServicesSettings::Current().saveKey);
        BinaryReader reader(stream);
        parse(reader);
    };
    Storage::Read(_name, unscramble, whenDamaged);
}

}  // namespace overcoat
