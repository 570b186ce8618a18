#pragma once

#include <exception>

namespace overcoat {

/// Some assets are read at their first use, inside a hook. The game cannot go on without them, so
/// their errors are no faults: the first is held until the frame is over, and then ends the run.
class BrokenContent {
public:
    /// Whether `error` is a `ContentError`, or comes after one and so may follow from it.
    static bool Hold(const std::exception& error);
    static void ThrowIfHeld();
};

}  // namespace overcoat
