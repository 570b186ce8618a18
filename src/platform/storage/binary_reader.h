#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace overcoat {

class ByteStream;

/// Stored data is cut short or holds something that its format does not allow.
class DamagedData : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads little-endian values and trusts no length or count: past the end it throws `DamagedData`.
class BinaryReader {
public:
    explicit BinaryReader(ByteStream& stream) : _stream(stream) {}

    std::uint8_t ReadByte();
    /// One byte; anything but 0 is true.
    bool ReadBool();
    std::int32_t ReadInt32();
    float ReadFloat();
    double ReadDouble();
    /// A byte length in groups of seven bits, then that much UTF-8.
    std::string ReadString();
    /// An int32 number of entries, refused when negative or when the rest of the data cannot hold
    /// that many of at least `minEntrySize` bytes.
    int ReadCount(int minEntrySize = 1);
    /// An int32 that play counts up, refused when it is so large that counting on could overflow.
    int ReadTally();

    /// The number of bytes not yet read.
    std::int64_t Remaining() const;

private:
    std::uint64_t ReadUnsigned(int byteCount);
    std::int64_t ReadStringLength();

    ByteStream& _stream;
};

}  // namespace overcoat
