#pragma once

#include "platform/input/input.h"

namespace overcoat {

/// The way in for everything that a player does, from a device or from a script. What is queued
/// shows in `Input` at the next frame. Positions are screen pixels, from the bottom left.
class InputQueue {
public:
    /// Reads the window's events in every frame from now on. Focus becomes pause and resume, and
    /// closing the window asks to quit.
    static void ListenToDevice();

    static void FingerDown(FingerId finger, Vec2 position);
    static void FingerMove(FingerId finger, Vec2 position);
    /// A finger that lands and lifts between two frames lasts for one.
    static void FingerUp(FingerId finger);
    /// Ends a touch without a click.
    static void FingerCancel(FingerId finger);
    /// Turns the mouse wheel at a place; positive is away from the player.
    static void Wheel(Vec2 position, float notches);

    static void PressBack();
    static void Press(DeveloperKey key);
    /// Holds a control at a deflection, at once, until another call; zero lets go.
    static void Hold(KeyControl control, Vec2 deflection);
    /// Lost unless something is being typed.
    static void Type(TextEdit edit);
};

}  // namespace overcoat
