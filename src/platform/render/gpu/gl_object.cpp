/*
 * Creates and deletes one GL name, picking the call by kind. The weak pointer to the lifetime of
 * its `Gpu` decides whether there is still anything to delete. Making and destroying a live object
 * both issue GL calls, so they need its context current on the calling thread.
 */
#include "platform/render/gpu/gl_object.h"

#include <utility>

#include "platform/render/gpu/gl.h"
#include "platform/render/gpu/gpu.h"

namespace overcoat {

GlObject::GlObject(const Gpu& gpu, Kind kind) : _context(gpu.Lifetime()), _kind(kind) {
    switch (kind) {
        case Kind::Texture:
            glGenTextures(1, &_name);
            break;
        case Kind::Buffer:
            glGenBuffers(1, &_name);
            break;
        case Kind::VertexArray:
            glGenVertexArrays(1, &_name);
            break;
        case Kind::Framebuffer:
            glGenFramebuffers(1, &_name);
            break;
        case Kind::Renderbuffer:
            glGenRenderbuffers(1, &_name);
            break;
        case Kind::Program:
            _name = glCreateProgram();
            break;
    }
}

GlObject::GlObject(GlObject&& other) noexcept {
    *this = std::move(other);
}

GlObject& GlObject::operator=(GlObject&& other) noexcept {
    // Swapping hands the old object to `other`, whose destructor deletes it. A newly constructed
    // target swaps in its empty defaults instead.
    std::swap(_context, other._context);
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    return *this;
}

GlObject::~GlObject() {
    // An object made by default or moved from into a new one also counts as expired, so nothing is
    // deleted.
    if (_context.expired()) {
        return;
    }
    switch (_kind) {
        case Kind::Texture:
            glDeleteTextures(1, &_name);
            break;
        case Kind::Buffer:
            glDeleteBuffers(1, &_name);
            break;
        case Kind::VertexArray:
            glDeleteVertexArrays(1, &_name);
            break;
        case Kind::Framebuffer:
            glDeleteFramebuffers(1, &_name);
            break;
        case Kind::Renderbuffer:
            glDeleteRenderbuffers(1, &_name);
            break;
        case Kind::Program:
            glDeleteProgram(_name);
            break;
    }
}

}  // namespace overcoat
