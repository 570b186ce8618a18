#pragma once

#include <cstdint>
#include <string_view>

namespace overcoat {

class ByteStream;

/// Writes the little-endian values that `BinaryReader` reads.
class BinaryWriter {
public:
    explicit BinaryWriter(ByteStream& stream) : _stream(stream) {}

    void WriteByte(std::uint8_t value);
    void WriteBool(bool value);
    void WriteInt32(std::int32_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteString(std::string_view text);
    /// A number of entries, as an int32.
    void WriteCount(std::size_t count);

private:
    void WriteUnsigned(std::uint64_t value, int byteCount);

    ByteStream& _stream;
};

}  // namespace overcoat
