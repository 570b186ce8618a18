#pragma once

#include <string>

#include "platform/render/gpu/separate_context.h"

struct SDL_Window;

namespace overcoat {

/// How the player has left the window.
struct WindowShape {
    bool fullScreen = false;
    int width = 1300;  ///< Of the window when it is not full screen, in the desktop's units.
    int height = 600;

    bool operator==(const WindowShape&) const = default;
};

struct DisplaySettings {
    bool offscreen = false;  ///< The same pixels with no window and no need of a display.
    int width = 1300;
    int height = 600;
    bool fullScreen = false;  ///< Over the whole desktop, at its own resolution.
    std::string title;
};

/// A resizable window, or its offscreen stand-in, with a current OpenGL ES 3.0 context.
class Display {
public:
    /// Throws one clear line when there is no display or no driver.
    explicit Display(const DisplaySettings& settings);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    /// Tells `Screen` the size in pixels, and notes the window's size while it is not full screen.
    void PublishSize();
    /// Between a window and the whole desktop. Offscreen, nothing happens.
    void SetFullScreen(bool fullScreen);
    bool IsFullScreen() const;
    WindowShape Shape() const;
    /// Shows the frame; offscreen, waits until it is drawn.
    void Present() const;
    /// Of the framebuffer that the window's context draws into.
    FramebufferBits Bits() const;

private:
    void Open(const DisplaySettings& settings);
    void Close();

    bool _offscreen;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    int _windowedWidth;  ///< The window's last size while it was not full screen.
    int _windowedHeight;
};

}  // namespace overcoat
