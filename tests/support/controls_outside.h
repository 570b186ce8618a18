#pragma once

#include <string>
#include <vector>

#include "platform/math/geometry.h"

namespace overcoat {

/// A control of a screen that reaches past the window.
struct ControlOutside {
    std::string name;
    Rect bounds;  ///< In pixels, cut by the masks above it.
};

/// Every control of the canvases that take pointers which is shown and which the window's edge
/// cuts by more than `tolerance` pixels, once the masks above it have cut it. A control in a
/// scrolled list counts only with the part that its list shows. One wholly outside the window
/// counts not: panels wait there to slide in.
std::vector<ControlOutside> ControlsOutsideTheWindow(float tolerance);

/// One line for each, for a failure message.
std::string Describe(const std::vector<ControlOutside>& controls);

}  // namespace overcoat
