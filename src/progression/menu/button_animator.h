#pragma once

#include "platform/scene/component.h"

namespace overcoat {

/// Pops a menu widget in and out. Its buttons take no taps until it is fully in.
class ButtonAnimator : public Component {
public:
    /// `scaleDuration` is in seconds.
    explicit ButtonAnimator(float scaleDuration = 0.2F) : _scaleDuration(scaleDuration) {}

    void Show();
    void Hide();

private:
    void OnAttach() override;
    void OnFrame() override;

    float _scaleDuration;
    float _scaleTime = 1.0F;  ///< 0..1; the pop has ended at 1.
    bool _isShow = true;
};

}  // namespace overcoat
