#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/input/input.h"
#include "platform/ui/pointer/handlers.h"

namespace overcoat {
class SceneObject;
}

namespace overcoat::ui {

/// Turns each frame's touches into the presses, drags and clicks of the objects that they land on.
class PointerRouter {
public:
    void Route();

private:
    struct Pointer {
        FingerId finger;
        PointerEvent event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool isDragging = false;
    };

    void Land(const Touch& touch);
    static void Move(Pointer& pointer, const Touch& touch);
    static void BeginDrag(Pointer& pointer);
    static void Lift(const Pointer& pointer, bool mayClick);

    std::vector<Pointer> _pointers;
};

}  // namespace overcoat::ui
