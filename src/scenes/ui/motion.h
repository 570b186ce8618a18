#pragma once

#include "platform/scene/component.h"

namespace overcoat::ui {
class Control;
}

namespace overcoat::kit {

/// Squashes its object while a control is pressed, and lets it bounce back.
class Squash final : public Component {
public:
    explicit Squash(ui::Control& control);

private:
    void OnFrame() override;
    void OnDisable() override;
    void Show();

    Ref<ui::Control> _control;
    float _amount = 0.0F;  ///< 0 at rest, 1 pressed.
    float _speed = 0.0F;
};

/// Grows its object into place whenever it is switched on.
class PopIn final : public Component {
private:
    void OnEnable() override;
    void OnFrame() override;
    void Show();

    float _progress = 0.0F;
};

}  // namespace overcoat::kit
