#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer/handlers.h"

namespace overcoat::ui {

/// Whether an object has a live component that is a `Handler`.
template <class Handler>
bool Handles(SceneObject& object) {
    return object.Notify<Handler>([](Handler&) {});
}

/// The first object at or above `object` that `Handles` it, or null.
template <class Handler>
SceneObject* NearestHandler(SceneObject* object) {
    while (object != nullptr && !Handles<Handler>(*object)) {
        object = object->Parent();
    }
    return object;
}

/// Calls a hook of every such handler on an object, if it is still there.
template <class Handler>
void Deliver(const Ref<SceneObject>& object, void (Handler::*hook)(const PointerEvent&),
             const PointerEvent& event) {
    if (object) {
        object->Notify<Handler>([&](Handler& handler) { (handler.*hook)(event); });
    }
}

}  // namespace overcoat::ui
