#pragma once

#include "platform/core/time.h"
#include "platform/scene/component.h"

namespace overcoat {

/// Turns its object clockwise on the screen, once in six seconds.
class LoadRotator final : public Component {
private:
    static constexpr float kDegreesPerSecond = -60.0F;

    void OnFrame() override {
        _angle += Time::Delta() * kDegreesPerSecond;
        if (_angle <= -kFullTurn) {
            _angle += kFullTurn;
        }
        Object().SetLocalEulerAngles({0.0F, 0.0F, _angle});
    }

    float _angle = 0.0F;
};

}  // namespace overcoat
