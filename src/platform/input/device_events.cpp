/*
 * Turns SDL's events into input for the game, once a frame. `PollDeviceEvents` first matches the
 * input method to whether a field is being edited, then sends each waiting event through
 * `Dispatch` to a handler, and last samples the held keys. Handlers convert window coordinates,
 * counted from the top left, to screen pixels from the bottom left and queue the result; only
 * quitting, pausing and full screen act directly.
 */
#include "platform/input/device_events.h"

#include <SDL.h>

#include <array>
#include <utility>

#include "platform/core/runtime.h"
#include "platform/device/screen.h"
#include "platform/input/input_queue.h"
#include "platform/input/input_state.h"
#include "platform/render/graphics.h"

namespace overcoat {
namespace {

constexpr FingerId kMouse{FingerSource::Mouse, 0};

constexpr std::array<std::pair<SDL_Keycode, DeveloperKey>, 4> kDeveloperKeys{{
    {SDLK_o, DeveloperKey::O},
    {SDLK_c, DeveloperKey::C},
    {SDLK_a, DeveloperKey::A},
    {SDLK_SPACE, DeveloperKey::Space},
}};

constexpr std::array<std::pair<SDL_Keycode, TextEdit::Kind>, 8> kEditingKeys{{
    {SDLK_BACKSPACE, TextEdit::Kind::Backspace},
    {SDLK_DELETE, TextEdit::Kind::Delete},
    {SDLK_LEFT, TextEdit::Kind::Left},
    {SDLK_RIGHT, TextEdit::Kind::Right},
    {SDLK_HOME, TextEdit::Kind::Home},
    {SDLK_END, TextEdit::Kind::End},
    {SDLK_RETURN, TextEdit::Kind::Finish},
    {SDLK_KP_ENTER, TextEdit::Kind::Finish},
}};

/// `fraction` counts from the window's top left.
Vec2 FractionToPixel(Vec2 fraction) {
    // On a 1300 by 600 screen, (0.25, 0.25) becomes (325, 450).
    return Vec2{fraction.x, 1.0F - fraction.y} * Screen::Size();
}

/// In the desktop's units, which on a dense display are larger than pixels.
Vec2 WindowSize(SDL_Window* window) {
    int width = Screen::Width();
    int height = Screen::Height();
    if (window != nullptr) {
        SDL_GetWindowSize(window, &width, &height);
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 MouseToPixel(Uint32 windowId, int x, int y) {
    // In a window 650 units wide that shows 1300 pixels, x = 325 is the fraction 0.5 and so pixel
    // 650.
    const Vec2 size = WindowSize(SDL_GetWindowFromID(windowId));
    return FractionToPixel({static_cast<float>(x) / size.x, static_cast<float>(y) / size.y});
}

void OnMouseButton(const SDL_MouseButtonEvent& event) {
    // SDL also reports a real finger as a mouse.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) {
        return;
    }
    if (event.state == SDL_PRESSED) {
        InputQueue::FingerDown(kMouse, MouseToPixel(event.windowID, event.x, event.y));
    } else {
        InputQueue::FingerUp(kMouse);
    }
}

void OnMouseMotion(const SDL_MouseMotionEvent& event) {
    // Motion comes without a button held too; `InputState` drops moves of a finger that is not
    // down.
    if (event.which != SDL_TOUCH_MOUSEID) {
        InputQueue::FingerMove(kMouse, MouseToPixel(event.windowID, event.x, event.y));
    }
}

void OnWheel(const SDL_MouseWheelEvent& event) {
    // A sideways turn counts as well: one notch to the right gives -1, like one towards the
    // player.
    InputQueue::Wheel(MouseToPixel(event.windowID, event.mouseX, event.mouseY),
                      event.preciseY - event.preciseX);
}

void OnFinger(const SDL_TouchFingerEvent& event) {
    // SDL can report the mouse as a finger too, which would make two touches of one click.
    if (event.touchId == SDL_MOUSE_TOUCHID) {
        return;
    }
    const FingerId finger{FingerSource::Touchscreen, event.fingerId};
    const Vec2 position = FractionToPixel({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) {
        InputQueue::FingerDown(finger, position);
    } else if (event.type == SDL_FINGERMOTION) {
        InputQueue::FingerMove(finger, position);
    } else {
        InputQueue::FingerUp(finger);
    }
}

/// F11, or Alt with Enter, as in other desktop programs.
bool AsksForFullScreen(const SDL_Keysym& key) {
    const bool isEnter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    return key.sym == SDLK_F11 || (isEnter && (key.mod & KMOD_ALT) != 0);
}

void OnKeyDown(const SDL_KeyboardEvent& event) {
    const SDL_Keycode pressed = event.keysym.sym;
    const bool isFresh = event.repeat == 0;
    // Tested before the editing keys, so that Alt with Enter does not also finish the typing.
    // Repeats end here too, or holding the key would flip the mode back and forth.
    if (AsksForFullScreen(event.keysym)) {
        if (isFresh) {
            Graphics::ToggleFullScreen();
        }
        return;
    }
    if (isFresh && (pressed == SDLK_ESCAPE || pressed == SDLK_AC_BACK)) {
        InputQueue::PressBack();
    }
    // Repeats count here, so that a held Backspace goes on deleting.
    for (const auto& [code, kind] : kEditingKeys) {
        if (code == pressed) {
            InputQueue::Type({kind, {}});
        }
    }
    for (const auto& [code, key] : kDeveloperKeys) {
        if (code == pressed && isFresh && !Input::IsTyping()) {
            InputQueue::Press(key);
        }
    }
}

/// Keys are taken by their place, so that WASD is the same cross on every keyboard.
void HoldControls() {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    const auto held = [&](SDL_Scancode key) {
        // Zero while typing, so a control lets go even if its key stays down.
        return keys[key] != 0 && !Input::IsTyping() ? 1.0F : 0.0F;
    };
    // Opposite keys cancel out, and two neighbours give a diagonal such as (1, 1), which `Hold`
    // shortens.
    InputQueue::Hold(KeyControl::Move, {held(SDL_SCANCODE_D) - held(SDL_SCANCODE_A),
                                        held(SDL_SCANCODE_W) - held(SDL_SCANCODE_S)});
    InputQueue::Hold(KeyControl::Aim, {held(SDL_SCANCODE_RIGHT) - held(SDL_SCANCODE_LEFT),
                                       held(SDL_SCANCODE_UP) - held(SDL_SCANCODE_DOWN)});
    // Not a direction: x is the left Shift and y the right one.
    InputQueue::Hold(KeyControl::Dive, {held(SDL_SCANCODE_LSHIFT), held(SDL_SCANCODE_RSHIFT)});
}

void OnWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        Runtime::SetPaused(false);
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The lift may go to another window, so each finger ends here, without a click.
        for (const Touch& touch : Input::Touches()) {
            InputQueue::FingerCancel(touch.finger);
        }
        Runtime::SetPaused(true);
    }
}

void Dispatch(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return Runtime::RequestQuit();
        case SDL_WINDOWEVENT:
            return OnWindow(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return OnMouseButton(event.button);
        case SDL_MOUSEMOTION:
            return OnMouseMotion(event.motion);
        case SDL_MOUSEWHEEL:
            return OnWheel(event.wheel);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return OnFinger(event.tfinger);
        case SDL_KEYDOWN:
            return OnKeyDown(event.key);
        case SDL_TEXTINPUT:
            // `TextEdit` keeps its own string, as the next poll overwrites the event's buffer.
            return InputQueue::Type({TextEdit::Kind::Insert, event.text.text});
        case SDL_TEXTEDITING:
            return InputQueue::Type({TextEdit::Kind::Compose, event.edit.text});
        default:
            return;
    }
}

/// The input method is on only while a field is edited; otherwise it would swallow WASD.
void SwitchInputMethod() {
    // Acts only when the two disagree, so SDL is called once per change.
    if (Input::IsTyping() == (SDL_IsTextInputActive() == SDL_TRUE)) {
        return;
    }
    if (!Input::IsTyping()) {
        SDL_StopTextInput();
        return;
    }
    const Rect area = Runtime::Service<InputState>().typingArea;
    const float scale = WindowSize(SDL_GetKeyboardFocus()).x / Screen::Size().x;
    // SDL measures y down from the top, so the area's upper edge comes from `max.y`: at 500 on a
    // screen 600 high it lies 100 below the top, before scaling.
    const SDL_Rect inWindow{RoundToInt(area.min.x * scale),
                            RoundToInt((Screen::Size().y - area.max.y) * scale),
                            RoundToInt(area.Size().x * scale), RoundToInt(area.Size().y * scale)};
    SDL_SetTextInputRect(&inWindow);
    SDL_StartTextInput();
}

}  // namespace

void PollDeviceEvents() {
    SwitchInputMethod();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Dispatch(event);
    }
    // After the loop, because SDL updates its key state while events are polled, so a key pressed
    // in this frame already counts.
    HoldControls();
}

}  // namespace overcoat
