#pragma once

#include <memory>

namespace overcoat {

/// Bits of each part of a framebuffer's pixel.
struct FramebufferBits {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

/// An OpenGL ES 3.0 context, with a small offscreen framebuffer, on a driver display of its own,
/// for a thread of its own. The software renderer keeps books for each display that an upload on
/// any of its contexts reads for all the others, unlocked, while their threads change them: a
/// thread that drew on a context of the window's display corrupted memory about once in a few
/// hundred starts. It shares nothing with the window's context; what the driver compiles for it
/// reaches that context through the driver's shader cache on disk. Made and ended on the window's
/// thread, where it is not current.
class SeparateContext {
public:
    /// Pixels on a side of its framebuffer.
    static constexpr int kSide = 16;

    /// With a framebuffer of `bits`, which makes the driver compile for a framebuffer like the
    /// window's. Null, with the reason logged, when the driver has no such display or framebuffer.
    static std::unique_ptr<SeparateContext> Create(const FramebufferBits& bits);
    SeparateContext(const SeparateContext&) = delete;
    SeparateContext& operator=(const SeparateContext&) = delete;
    ~SeparateContext();

    /// On the calling thread. False when it cannot be.
    bool MakeCurrent();
    /// Makes no context current on the calling thread, and lets the driver forget the thread.
    static void Release();

private:
    SeparateContext(void* display, void* surface, void* context)
        : _display(display), _surface(surface), _context(context) {}

    void* _display;
    void* _surface;
    void* _context;
};

}  // namespace overcoat
