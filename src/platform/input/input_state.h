#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/input/input.h"

namespace overcoat {

/// The state behind `Input` and `InputQueue`: it turns what was queued into each frame's input.
class InputState {
public:
    struct FingerEvent {
        FingerId finger;
        TouchPhase phase = TouchPhase::Began;
        Vec2 position;  ///< Of a finger that lands or moves.
    };

    struct WheelTurn {
        Vec2 position;
        float notches = 0.0F;
    };

    /// What lasts for one frame.
    struct Presses {
        bool back = false;
        std::vector<DeveloperKey> developerKeys;
        std::vector<WheelTurn> wheelTurns;
        std::vector<TextEdit> edits;
    };

    InputState();

    Action pollDevice;
    /// After the device is polled and before the queue is read: the moment to queue stand-ins.
    Event<> beforeReading;

    std::vector<FingerEvent> queuedFingers;
    Presses queuedPresses;

    std::vector<Touch> touches;
    Presses presses;
    Vec2 pointerPosition;
    std::array<Vec2, static_cast<std::size_t>(KeyControl::Count)> deflections;

    bool multiTouch = true;
    bool developerKeysEnabled = false;
    std::function<void(const TextEdit&)> textReceiver;
    Rect typingArea;

private:
    void BeginFrame();
    void ReadFingers();
    /// Returns false for an event that has to wait for the next frame.
    bool Apply(const FingerEvent& event);
    void DeliverTyping();
};

}  // namespace overcoat
