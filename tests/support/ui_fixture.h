#pragma once

#include "platform/input/input_queue.h"
#include "platform/scene/scene.h"
#include "platform/ui/pointer/picking.h"
#include "scenes/ui/kit.h"
#include "support/runtime_fixture.h"

namespace overcoat {

/// A test with one screen canvas and a finger. Points are in canvas units from the middle.
class UiFixture : public RuntimeFixture {
protected:
    void Down(Vec2 point, FingerId finger = {}) {
        InputQueue::FingerDown(finger, ui::Canvas::ToScreen(point));
        RunFrames(1);
    }

    void Move(Vec2 point, FingerId finger = {}) {
        InputQueue::FingerMove(finger, ui::Canvas::ToScreen(point));
        RunFrames(1);
    }

    void Up(FingerId finger = {}) {
        InputQueue::FingerUp(finger);
        RunFrames(1);
    }

    void Tap(Vec2 point) {
        Down(point);
        Up();
    }

    void TapControl(std::string_view name) {
        Tap(ui::Canvas::FromScreen(ui::FindControl(name).value()));
    }

    ui::Canvas& canvas = kit::ScreenCanvas(Scene::Create("Screen"), "Canvas", 0);
};

}  // namespace overcoat
