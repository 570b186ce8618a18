#pragma once

#include "platform/scene/component.h"

namespace overcoat {

/// Pops a slot in whenever it becomes active, and pulses it when it is selected.
class SlotAnimator : public Component {
public:
    /// Ignored while the slot pops in or pulses.
    void ShowSelectAnimation();

private:
    enum class Motion { None, PopIn, Pulse };

    void OnEnable() override;
    void OnFrame() override;

    Motion _motion = Motion::None;
    float _time = 0.0F;
};

}  // namespace overcoat
