/*
 * Opens an SDL window with an OpenGL ES 3.0 context and reports its drawable size to `Screen`. The
 * constructor starts SDL's video subsystem, then `Open` sets the context attributes, creates the
 * window and context, and ends with `PublishSize`. `Close` undoes this from the destructor, and
 * from a constructor that fails in `Open`, since C++ runs no destructor for an object whose
 * constructor threw. The windowed size is kept apart, so that `Shape` can report it in full screen
 * too.
 */
#include "platform/render/gpu/display.h"

#include <SDL.h>
#include <fmt/format.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "platform/core/log.h"
#include "platform/device/screen.h"
#include "platform/render/gpu/gl.h"

namespace overcoat {
namespace {

constexpr int kLeastWidth = 480;
constexpr int kLeastHeight = 240;
constexpr int kDepthBits = 24;
constexpr int kColorBits = 8;
/// Over the desktop at its own resolution, which keeps the other windows where they are.
constexpr Uint32 kFullScreen = SDL_WINDOW_FULLSCREEN_DESKTOP;
/// Either kind of full screen.
constexpr Uint32 kFullScreenFlags = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP;
constexpr const char* kNoDisplay = "There is no display to open a window on (is DISPLAY set?)";

/// Mesa's software renderer allocates and frees megabytes in every frame. Were they handed back to
/// the system each time, faulting them in again would make a triangle four times as dear.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMebibyte = 1 << 20;
    // Up to 96 MiB of free memory at the top of the heap stays with the process.
    mallopt(M_TRIM_THRESHOLD, 96 * kMebibyte);
    mallopt(M_MMAP_THRESHOLD, kMebibyte);
#endif
}

void AskForContext() {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before either. The sizes are requests; `Bits` tells what was granted.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, kColorBits);
    }
}

/// A window that was left on a larger desktop would open with its edges out of reach.
void FitDesktop(int& width, int& height) {
    SDL_Rect desktop;
    // When the query fails, the size stays as it was asked for.
    if (SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        // The inner `max` keeps the upper bound from falling below the lower, which `std::clamp`
        // does not allow: a desktop 400 wide gives the range 480 to 480.
        width = std::clamp(width, kLeastWidth, std::max(desktop.w, kLeastWidth));
        height = std::clamp(height, kLeastHeight, std::max(desktop.h, kLeastHeight));
    }
}

}  // namespace

Display::Display(const DisplaySettings& settings)
    : _offscreen(settings.offscreen),
      _windowedWidth(settings.width),
      _windowedHeight(settings.height) {
    KeepFreedMemory();
    if (_offscreen) {
        // The override priority beats a driver named in the environment. The hint matters only
        // while the subsystem starts, so it is reset right after.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    const bool hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!hasVideo) {
        throw std::runtime_error(fmt::format("{}: {}", kNoDisplay, SDL_GetError()));
    }
    try {
        Open(settings);
    } catch (...) {
        Close();
        throw;
    }
}

Display::~Display() {
    Close();
}

void Display::PublishSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    Screen::Resize(width, height);
    // Full screen leaves the noted size alone: a window of 1300 by 600 that goes full screen still
    // has 1300 by 600 in its `Shape`.
    const bool isWindowed = (SDL_GetWindowFlags(_window) & kFullScreenFlags) == 0;
    if (!_offscreen && isWindowed) {
        SDL_GetWindowSize(_window, &_windowedWidth, &_windowedHeight);
    }
}

void Display::SetFullScreen(bool fullScreen) {
    if (!_offscreen && SDL_SetWindowFullscreen(_window, fullScreen ? kFullScreen : 0) != 0) {
        Log::Error("The window cannot change to or from full screen: {}", SDL_GetError());
    }
}

bool Display::IsFullScreen() const {
    return (SDL_GetWindowFlags(_window) & kFullScreenFlags) != 0;
}

WindowShape Display::Shape() const {
    return {IsFullScreen(), _windowedWidth, _windowedHeight};
}

void Display::Present() const {
    if (_offscreen) {
        // Nothing is swapped offscreen, so this wait takes the place of the swap as the end of the
        // frame.
        glFinish();
    } else {
        SDL_GL_SwapWindow(_window);
    }
}

FramebufferBits Display::Bits() const {
    FramebufferBits bits;
    const std::array<std::pair<SDL_GLattr, int*>, 6> parts{{{SDL_GL_RED_SIZE, &bits.red},
                                                            {SDL_GL_GREEN_SIZE, &bits.green},
                                                            {SDL_GL_BLUE_SIZE, &bits.blue},
                                                            {SDL_GL_ALPHA_SIZE, &bits.alpha},
                                                            {SDL_GL_DEPTH_SIZE, &bits.depth},
                                                            {SDL_GL_STENCIL_SIZE, &bits.stencil}}};
    for (const auto& [attribute, size] : parts) {
        SDL_GL_GetAttribute(attribute, size);
    }
    return bits;
}

void Display::Open(const DisplaySettings& settings) {
    // Without a display SDL silently falls back to drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // Offscreen these drivers are expected, as the constructor asked for one of them.
    if (!_offscreen && (driver == "offscreen" || driver == "dummy")) {
        throw std::runtime_error(kNoDisplay);
    }
    AskForContext();
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (settings.fullScreen ? kFullScreen : 0);
    if (!_offscreen) {
        // An offscreen size is used exactly as given, since no desktop limits it.
        FitDesktop(_windowedWidth, _windowedHeight);
    }
    _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, _windowedWidth, _windowedHeight, flags);
    // A missing window leaves the context null too, so the one check below covers both failures.
    // On success SDL also makes the new context current.
    _context = _window != nullptr ? SDL_GL_CreateContext(_window) : nullptr;
    if (_context == nullptr) {
        throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
    }
    if (!_offscreen) {
        SDL_SetWindowMinimumSize(_window, kLeastWidth, kLeastHeight);
        SDL_GL_SetSwapInterval(1);
    }
    PublishSize();
}

void Display::Close() {
    // The context goes before its window, and both before the subsystem. Either may be null when
    // `Open` threw early.
    if (_context != nullptr) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace overcoat
