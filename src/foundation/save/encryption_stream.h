#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/storage/byte_stream.h"

namespace overcoat {

/// Scrambles another stream: each byte is XORed with the key byte at its position modulo the key's
/// length. It keeps save files from casual editing and is no protection for secrets.
class EncryptionStream final : public ByteStream {
public:
    /// `key` must not be empty.
    EncryptionStream(ByteStream& stream, std::string key);

    bool CanRead() const override { return _stream.CanRead(); }
    bool CanSeek() const override { return _stream.CanSeek(); }
    bool CanWrite() const override { return _stream.CanWrite(); }
    std::int64_t Length() const override { return _stream.Length(); }
    std::int64_t Position() const override { return _stream.Position(); }
    void SetPosition(std::int64_t position) override;
    void Flush() override { _stream.Flush(); }
    /// Leaves the key position where it is; only `SetPosition` keeps the two in line.
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override {
        return _stream.Seek(offset, origin);
    }
    void SetLength(std::int64_t length) override { _stream.SetLength(length); }
    std::size_t Read(std::span<std::uint8_t> buffer) override;
    /// `buffer` holds the scrambled bytes afterwards.
    void Write(std::span<std::uint8_t> buffer) override;

private:
    void Scramble(std::span<std::uint8_t> bytes);

    ByteStream& _stream;
    std::string _key;
    std::size_t _keyOffset = 0;
};

}  // namespace overcoat
