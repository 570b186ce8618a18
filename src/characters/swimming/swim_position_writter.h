#pragma once

#include "platform/render/components/renderer.h"
#include "platform/scene/component.h"

namespace overcoat {

/// Keeps "_Position" of its renderer's own material at its object's place in the world.
class SwimPositionWritter final : public Component {
private:
    void OnAfterFrame() override {
        Object().Get<Renderer>().OwnMaterial().SetVector("_Position", Object().Position());
    }
};

}  // namespace overcoat
