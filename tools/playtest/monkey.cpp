#include "playtest/monkey.h"

#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/input/input_queue.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/pointer/picking.h"
#include "playtest/driver.h"

namespace overcoat::playtest {
namespace {

constexpr float kLongestRest = 0.4F;  ///< Seconds between two acts.

bool Quits(Vec2 pixel) {
    const SceneObject* control = ui::ControlAt(pixel);
    return control != nullptr && control->Name() == "quit";
}

}  // namespace

void Monkey::Play(float seconds) {
    const bool wasOnline = Device::IsOnline();
    const std::int64_t lastFrame = Time::Frame() + RoundToInt(seconds / Driver::kFrameSeconds);
    while (Time::Frame() < lastFrame) {
        if (Runtime::IsQuitRequested()) {
            throw std::runtime_error("the game has quit");
        }
        Act();
        _driver.RunFor(_random.Range(Driver::kFrameSeconds, kLongestRest));
    }
    Runtime::SetPaused(false);
    Device::SetOnline(wasOnline);
}

void Monkey::Act() {
    const int percent = _random.Range(0, 100);
    if (percent < 50) {
        TapControl();
    } else if (percent < 65) {
        Tap(AnyPixel());
    } else if (percent < 92) {
        Drag();
    } else if (percent < 96) {
        Runtime::SetPaused(!Runtime::IsPaused());
    } else if (percent < 99) {
        Device::SetOnline(!Device::IsOnline());
    } else {
        InputQueue::PressBack();
    }
}

void Monkey::TapControl() {
    const std::vector<ui::ReachableControl> controls = ui::ReachableControls();
    if (!controls.empty()) {
        Tap(controls.at(_random.Range(0, static_cast<int>(controls.size()))).pixel);
    }
}

void Monkey::Tap(Vec2 pixel) {
    if (!Quits(pixel)) {
        _driver.Tap(pixel);
    }
}

void Monkey::Drag() {
    const Vec2 from = AnyPixel();
    if (!Quits(from)) {
        _driver.Drag(from, AnyPixel());
    }
}

Vec2 Monkey::AnyPixel() {
    return Vec2{_random.Value(), _random.Value()} * Screen::Size();
}

}  // namespace overcoat::playtest
