#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace overcoat {

using Bytes = std::vector<std::uint8_t>;

enum class SeekOrigin { Begin, Current, End };

/// A sequence of bytes with a position, read and written in pieces.
class ByteStream {
public:
    virtual ~ByteStream() = default;

    virtual bool CanRead() const = 0;
    virtual bool CanSeek() const = 0;
    virtual bool CanWrite() const = 0;
    virtual std::int64_t Length() const = 0;
    virtual std::int64_t Position() const = 0;
    virtual void SetPosition(std::int64_t position) = 0;
    virtual void Flush() = 0;
    /// Returns the new position.
    virtual std::int64_t Seek(std::int64_t offset, SeekOrigin origin) = 0;
    virtual void SetLength(std::int64_t length) = 0;
    /// Returns how many bytes were delivered: fewer than asked for at the end of the stream.
    virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;
    /// A stream that transforms its bytes may do so in `buffer`.
    virtual void Write(std::span<std::uint8_t> buffer) = 0;
};

/// A stream over bytes in memory. Files are composed in one and then stored whole.
class MemoryStream final : public ByteStream {
public:
    explicit MemoryStream(Bytes bytes = {});

    const Bytes& Contents() const { return _bytes; }

    bool CanRead() const override { return true; }
    bool CanSeek() const override { return true; }
    bool CanWrite() const override { return true; }
    std::int64_t Length() const override;
    std::int64_t Position() const override;
    void SetPosition(std::int64_t position) override;
    void Flush() override {}
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    void SetLength(std::int64_t length) override;
    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(std::span<std::uint8_t> buffer) override;

private:
    Bytes _bytes;
    std::size_t _position = 0;
};

}  // namespace overcoat
