#pragma once

#include "platform/math/geometry.h"

namespace overcoat {

/// The surface that the game fills, in pixels, with the origin at the bottom left and Y up.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();
    /// The area clear of notches and rounded corners: on a desktop, all of it.
    static Rect SafeArea();

    /// Called by whatever shows the frames.
    static void Resize(int width, int height);
    static void SetSafeArea(const Rect& area);
};

}  // namespace overcoat
