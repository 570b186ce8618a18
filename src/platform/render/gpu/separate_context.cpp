/*
 * Opens an EGL display that needs no window and makes an OpenGL ES 3.0 context on it, with a small
 * pbuffer as its framebuffer. Create goes from display to configuration to surface to context, and
 * a failure at any step undoes the earlier ones and yields null. The thread that uses the context
 * calls MakeCurrent, and Release when it is done, before the object is destroyed.
 */
#include "platform/render/gpu/separate_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/log.h"

namespace overcoat {
namespace {

constexpr std::string_view kWindowlessPlatform = "EGL_MESA_platform_surfaceless";

// Asked without a display, EGL lists the extensions of the client library itself, or returns null
// if it cannot. This has to be known before a display of that platform is requested.
bool HasWindowlessPlatform() {
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    return extensions != nullptr &&
           std::string_view(extensions).find(kWindowlessPlatform) != std::string_view::npos;
}

/// The bits of each part, by its attribute.
std::array<std::pair<EGLint, int>, 6> PartsOf(const FramebufferBits& bits) {
    return {{{EGL_RED_SIZE, bits.red},
             {EGL_GREEN_SIZE, bits.green},
             {EGL_BLUE_SIZE, bits.blue},
             {EGL_ALPHA_SIZE, bits.alpha},
             {EGL_DEPTH_SIZE, bits.depth},
             {EGL_STENCIL_SIZE, bits.stencil}}};
}

// Needed because eglChooseConfig takes sizes as minimums: a request for 16 bits of depth may bring
// 24, and one for no alpha may bring 8. A part that cannot be read counts as a mismatch.
bool Matches(EGLDisplay display, EGLConfig config, const FramebufferBits& bits) {
    for (const auto& [attribute, wanted] : PartsOf(bits)) {
        EGLint size = 0;
        if (eglGetConfigAttrib(display, config, attribute, &size) == EGL_FALSE || size != wanted) {
            return false;
        }
    }
    return true;
}

/// One whose every part has exactly the bits of the window's, since the driver compiles for the
/// kind of framebuffer that it draws into.
EGLConfig ConfigLike(EGLDisplay display, const FramebufferBits& bits) {
    // EGL reads a flat list of attributes and values that ends at EGL_NONE.
    std::vector<EGLint> wanted{EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                               EGL_OPENGL_ES3_BIT};
    for (const auto& [attribute, size] : PartsOf(bits)) {
        wanted.push_back(attribute);
        wanted.push_back(size);
    }
    wanted.push_back(EGL_NONE);
    EGLint count = 0;
    // The first call has no array and only counts, so that the second can fill one of the right
    // size.
    if (eglChooseConfig(display, wanted.data(), nullptr, 0, &count) == EGL_FALSE || count <= 0) {
        return nullptr;
    }
    std::vector<EGLConfig> configs(static_cast<std::size_t>(count));
    eglChooseConfig(display, wanted.data(), configs.data(), count, &count);
    for (EGLConfig config : configs) {
        if (Matches(display, config, bits)) {
            return config;
        }
    }
    return nullptr;
}

// Returns null for Create to pass on. Terminating a display that never initialised has no effect,
// so a failed start can come through here as well; anything made on the display must be destroyed
// by the caller first.
std::unique_ptr<SeparateContext> Refuse(EGLDisplay display, std::string_view reason) {
    Log::Error("No context of its own for compiling shaders ahead: {}", reason);
    if (display != EGL_NO_DISPLAY) {
        eglTerminate(display);
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<SeparateContext> SeparateContext::Create(const FramebufferBits& bits) {
    if (!HasWindowlessPlatform()) {
        return Refuse(EGL_NO_DISPLAY, "the driver has no display without a window");
    }
    EGLDisplay display =
        eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // eglBindAPI picks the API for the calling thread, and eglCreateContext below makes its
    // context for that API.
    if (display == EGL_NO_DISPLAY || eglInitialize(display, nullptr, nullptr) == EGL_FALSE ||
        eglBindAPI(EGL_OPENGL_ES_API) == EGL_FALSE) {
        return Refuse(display, "the display without a window does not start");
    }
    EGLConfig config = ConfigLike(display, bits);
    if (config == nullptr) {
        return Refuse(display, "no framebuffer like the window's");
    }
    const std::array<EGLint, 5> side{EGL_WIDTH, kSide, EGL_HEIGHT, kSide, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, side.data());
    const std::array<EGLint, 5> version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                        EGL_NONE};
    // Without a surface no context is tried, so both failures meet in the one check below, which
    // then destroys only what exists.
    EGLContext context = surface != EGL_NO_SURFACE
                             ? eglCreateContext(display, config, EGL_NO_CONTEXT, version.data())
                             : EGL_NO_CONTEXT;
    if (context == EGL_NO_CONTEXT) {
        if (surface != EGL_NO_SURFACE) {
            eglDestroySurface(display, surface);
        }
        return Refuse(display, "no OpenGL ES 3.0 context");
    }
    // The constructor is private, out of reach of std::make_unique. It gets only handles that were
    // made, so the destructor checks none.
    return std::unique_ptr<SeparateContext>(new SeparateContext(display, surface, context));
}

SeparateContext::~SeparateContext() {
    // The context and surface go while their display is still initialised. EGL puts off destroying
    // a context that is current on some thread, which is why that thread calls Release first.
    eglDestroyContext(_display, _context);
    eglDestroySurface(_display, _surface);
    eglTerminate(_display);
}

bool SeparateContext::MakeCurrent() {
    // Draws and reads use the same surface. A context can be current on one thread at a time, so
    // this fails while another thread holds it.
    return eglMakeCurrent(_display, _surface, _surface, _context) == EGL_TRUE;
}

void SeparateContext::Release() {
    // The display comes from the thread and not from an object, so this also works on a thread
    // where nothing is current.
    if (EGLDisplay display = eglGetCurrentDisplay(); display != EGL_NO_DISPLAY) {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    eglReleaseThread();
}

}  // namespace overcoat
