#include "foundation/save/save_file.h"

#include <utility>

#include "foundation/save/encryption_stream.h"
#include "platform/device/services_settings.h"

namespace overcoat {

bool SaveFile::Write(const std::function<void(BinaryWriter&)>& compose) const {
    MemoryStream file;
    EncryptionStream stream(file, ServicesSettings::Current().saveKey);
    BinaryWriter writer(stream);
    compose(writer);
    return Storage::Write(_name, file.Contents());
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
