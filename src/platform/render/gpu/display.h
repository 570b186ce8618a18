#pragma once

#include <string>

struct SDL_Window;

namespace overcoat {

struct DisplaySettings {
    bool offscreen = false;  ///< The same pixels with no window and no need of a display.
    int width = 1300;
    int height = 600;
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

    /// Tells `Screen` the size in pixels.
    void PublishSize() const;
    /// Shows the frame; offscreen, waits until it is drawn.
    void Present() const;

private:
    void Open(const DisplaySettings& settings);
    void Close();

    bool _offscreen;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace overcoat
