/*
 * Decodes values from a `ByteStream`, lowest byte first. Numbers and length prefixes pass through
 * `ReadByte`, whose check for the end of the stream covers them. A text's body is measured against
 * `Remaining` and then read in one piece.
 */
#include "platform/storage/binary_reader.h"

#include <bit>

#include "platform/storage/byte_stream.h"

namespace overcoat {

std::uint8_t BinaryReader::ReadByte() {
    std::uint8_t byte = 0;
    if (_stream.Read({&byte, 1}) != 1) {
        throw DamagedData("the data ends early");
    }
    return byte;
}

bool BinaryReader::ReadBool() {
    return ReadByte() != 0;
}

std::int32_t BinaryReader::ReadInt32() {
    return static_cast<std::int32_t>(ReadUnsigned(sizeof(std::int32_t)));
}

float BinaryReader::ReadFloat() {
    return std::bit_cast<float>(ReadInt32());
}

double BinaryReader::ReadDouble() {
    return std::bit_cast<double>(ReadUnsigned(sizeof(double)));
}

std::string BinaryReader::ReadString() {
    const std::int64_t length = ReadStringLength();
    // Five groups can claim up to 2^35 - 1 bytes, so this check comes before the buffer is
    // allocated.
    if (length > Remaining()) {
        throw DamagedData("a text is longer than the data");
    }
    Bytes text(static_cast<std::size_t>(length));
    _stream.Read(text);
    return {text.begin(), text.end()};
}

int BinaryReader::ReadCount(int minEntrySize) {
    const std::int32_t count = ReadInt32();
    // Multiplied in 64 bits, as the product can overflow an int32. With 10 bytes left and entries
    // of at least 4, a count of 2 passes (8) and 3 is refused (12).
    if (count < 0 || std::int64_t{count} * minEntrySize > Remaining()) {
        throw DamagedData("a count does not fit the data");
    }
    return count;
}

int BinaryReader::ReadTally() {
    constexpr std::int32_t kLargestTally = 1'000'000'000;
    const std::int32_t tally = ReadInt32();
    if (tally > kLargestTally) {
        throw DamagedData("impossible count");
    }
    return tally;
}

std::int64_t BinaryReader::Remaining() const {
    return _stream.Length() - _stream.Position();
}

std::uint64_t BinaryReader::ReadUnsigned(int byteCount) {
    std::uint64_t value = 0;
    for (int index = 0; index < byteCount; ++index) {
        // Widened first, since a promoted int cannot be shifted by 32 or more.
        value |= std::uint64_t{ReadByte()} << (8 * index);
    }
    return value;
}

std::int64_t BinaryReader::ReadStringLength() {
    constexpr int kMaxGroups = 5;
    std::int64_t length = 0;
    for (int group = 0; group < kMaxGroups; ++group) {
        const std::uint8_t byte = ReadByte();
        // The top bit says that another group follows: 0xAC 0x02 gives 0x2C + (2 << 7) = 300.
        length |= std::int64_t{byte & 0x7F} << (7 * group);
        if ((byte & 0x80) == 0) {
            return length;
        }
    }
    throw DamagedData("a text's length never ends");
}

}  // namespace overcoat
