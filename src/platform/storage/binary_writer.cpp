/*
 * Breaks values down to bytes, lowest first, and passes them to the stream through `WriteByte`,
 * except for a text's body, which goes out in one piece after its length.
 */
#include "platform/storage/binary_writer.h"

#include <bit>

#include "platform/storage/byte_stream.h"

namespace overcoat {

void BinaryWriter::WriteByte(std::uint8_t value) {
    _stream.Write({&value, 1});
}

void BinaryWriter::WriteBool(bool value) {
    WriteByte(value ? 1 : 0);
}

void BinaryWriter::WriteInt32(std::int32_t value) {
    WriteUnsigned(static_cast<std::uint32_t>(value), sizeof(value));
}

void BinaryWriter::WriteFloat(float value) {
    WriteInt32(std::bit_cast<std::int32_t>(value));
}

void BinaryWriter::WriteDouble(double value) {
    WriteUnsigned(std::bit_cast<std::uint64_t>(value), sizeof(value));
}

void BinaryWriter::WriteString(std::string_view text) {
    std::size_t length = text.size();
    while (length >= 0x80) {
        // The cast keeps the low eight bits, and 0x80 marks that more follow: 300 is written as
        // 0xAC, then 300 >> 7 = 2 as 0x02.
        WriteByte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    WriteByte(static_cast<std::uint8_t>(length));
    // A copy, because the stream may transform the buffer that it is given.
    Bytes bytes(text.begin(), text.end());
    _stream.Write(bytes);
}

void BinaryWriter::WriteCount(std::size_t count) {
    WriteInt32(static_cast<std::int32_t>(count));
}

void BinaryWriter::WriteUnsigned(std::uint64_t value, int byteCount) {
    for (int index = 0; index < byteCount; ++index) {
        WriteByte(static_cast<std::uint8_t>(value >> (8 * index)));
    }
}

}  // namespace overcoat
