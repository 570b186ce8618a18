#pragma once

#include <memory>

namespace overcoat {

class Gpu;

/// Owns one named object of a GL context. It may outlive the context, which then has freed the
/// object itself.
class GlObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    GlObject() = default;
    GlObject(const Gpu& gpu, Kind kind);
    GlObject(GlObject&& other) noexcept;
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    /// Whether there is an object, and its context is still there.
    explicit operator bool() const { return !_context.expired(); }
    unsigned Name() const { return _name; }

private:
    std::weak_ptr<const void> _context;
    Kind _kind = Kind::Texture;
    unsigned _name = 0;
};

}  // namespace overcoat
