#pragma once

#include "platform/scene/component.h"

namespace overcoat {

/// Slides the money panel in from the left, as it does whenever it appears, and out again.
class MoneyFieldMover : public Component {
public:
    void Show();
    void Hide();

private:
    void OnEnable() override { Show(); }
    void OnFrame() override;
    void Slide(float startX, float targetX);
    void Place(float x);

    float _startX = 0.0F;
    float _targetX = 0.0F;
    float _time = 1.0F;  ///< 0..1; the slide has ended at 1.
};

}  // namespace overcoat
