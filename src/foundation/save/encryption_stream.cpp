/*
 * XORs bytes with a repeating key on their way to or from another stream; XOR undoes itself, so
 * one routine serves both directions. Reads and writes advance the same key offset.
 */
#include "foundation/save/encryption_stream.h"

#include <stdexcept>
#include <utility>

namespace overcoat {

EncryptionStream::EncryptionStream(ByteStream& stream, std::string key)
    : _stream(stream), _key(std::move(key)) {
    if (_key.empty()) {
        throw std::invalid_argument("the save key is empty");
    }
}

void EncryptionStream::SetPosition(std::int64_t position) {
    _stream.SetPosition(position);
    _keyOffset = static_cast<std::size_t>(position);
}

std::size_t EncryptionStream::Read(std::span<std::uint8_t> buffer) {
    const std::size_t delivered = _stream.Read(buffer);
    // Only delivered bytes count, so a short read advances the key by no more than was read.
    Scramble(buffer.first(delivered));
    return delivered;
}

void EncryptionStream::Write(std::span<std::uint8_t> buffer) {
    Scramble(buffer);
    _stream.Write(buffer);
}

void EncryptionStream::Scramble(std::span<std::uint8_t> bytes) {
    for (std::uint8_t& byte : bytes) {
        // With a key of three bytes, offset 4 uses key byte 1.
        byte ^= static_cast<std::uint8_t>(_key[_keyOffset % _key.size()]);
        ++_keyOffset;
    }
}

}  // namespace overcoat
