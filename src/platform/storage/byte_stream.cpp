/*
 * Keeps a growable array of bytes and one position that reads and writes share and move on. The
 * position may lie past the end: a read there delivers nothing, and a write first fills the gap
 * with zeros. Negative positions and lengths are refused by `ToSize`.
 */
#include "platform/storage/byte_stream.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace overcoat {
namespace {

std::size_t ToSize(std::int64_t value) {
    if (value < 0) {
        // Without this the cast would wrap a negative value to a huge size.
        throw std::out_of_range("a stream position cannot be negative");
    }
    return static_cast<std::size_t>(value);
}

}  // namespace

MemoryStream::MemoryStream(Bytes bytes) : _bytes(std::move(bytes)) {}

std::int64_t MemoryStream::Length() const {
    return std::ssize(_bytes);
}

std::int64_t MemoryStream::Position() const {
    return static_cast<std::int64_t>(_position);
}

void MemoryStream::SetPosition(std::int64_t position) {
    _position = ToSize(position);
}

std::int64_t MemoryStream::Seek(std::int64_t offset, SeekOrigin origin) {
    if (origin == SeekOrigin::Current) {
        offset += Position();
    } else if (origin == SeekOrigin::End) {
        offset += Length();
    }
    SetPosition(offset);
    return offset;
}

void MemoryStream::SetLength(std::int64_t length) {
    _bytes.resize(ToSize(length));
    // Shrinking pulls the position back to the new end; growing adds zeros and leaves it.
    _position = std::min(_position, _bytes.size());
}

std::size_t MemoryStream::Read(std::span<std::uint8_t> buffer) {
    // Clamped, because a subspan that starts past the end is undefined.
    const auto rest = std::span(_bytes).subspan(std::min(_position, _bytes.size()));
    const std::size_t count = std::min(buffer.size(), rest.size());
    std::ranges::copy(rest.first(count), buffer.begin());
    _position += count;
    return count;
}

void MemoryStream::Write(std::span<std::uint8_t> buffer) {
    // Overwriting inside the data keeps the length. Two bytes written at position 6 of a 4-byte
    // stream make it 8 long, with zeros at 4 and 5.
    _bytes.resize(std::max(_bytes.size(), _position + buffer.size()));
    std::ranges::copy(buffer, std::span(_bytes).subspan(_position).begin());
    _position += buffer.size();
}

}  // namespace overcoat
