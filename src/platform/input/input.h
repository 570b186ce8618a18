#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/math/geometry.h"

namespace overcoat {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// What stands for a finger.
enum class FingerSource { Touchscreen, Mouse, Keys };

/// Names a finger from the moment it lands until it lifts.
struct FingerId {
    FingerSource source = FingerSource::Touchscreen;
    long long index = 0;

    bool operator==(const FingerId&) const = default;
};

/// One finger in one frame. Positions are screen pixels, from the bottom left.
struct Touch {
    FingerId finger;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class DeveloperKey { O, C, A, Space };

/// The on-screen controls that keys can hold: WASD, the arrow keys and Shift.
enum class KeyControl { Move, Aim, Dive, Count };

/// One step of typing.
struct TextEdit {
    /// `Compose` carries the input method's unfinished text, which replaces the previous one.
    enum class Kind { Insert, Compose, Backspace, Delete, Left, Right, Home, End, Finish };

    Kind kind = Kind::Insert;
    std::string text;  ///< UTF-8.
};

/// What the player does in this frame. `InputQueue` feeds it.
class Input {
public:
    /// The fingers on the screen, oldest first, with those that lifted in this frame.
    static const std::vector<Touch>& Touches();
    /// Where the oldest finger is, or last was.
    static Vec2 PointerPosition();

    /// While it is off, a finger that lands beside another is ignored. It starts on.
    static void SetMultiTouch(bool enabled);
    static bool IsMultiTouch();

    static bool WasBackPressed();
    /// Always false until `EnableDeveloperKeys`.
    static bool WasPressed(DeveloperKey key);
    static void EnableDeveloperKeys(bool enabled);

    /// How far the keys push a control, of length 1 at most; zero while it is not held.
    static Vec2 Deflection(KeyControl control);

    /// Sends typing to `receiver` until `StopTyping`. The input method's window opens beside
    /// `screenArea`. Meanwhile the back key only finishes the typing.
    static void StartTyping(const Rect& screenArea, std::function<void(const TextEdit&)> receiver);
    static void StopTyping();
    static bool IsTyping();
};

}  // namespace overcoat
