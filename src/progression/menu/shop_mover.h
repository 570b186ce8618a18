#pragma once

#include "platform/scene/component.h"

namespace overcoat {

/// Slides the shop panel in from beyond the right edge, by its own width, and out again.
class ShopMover : public Component {
public:
    /// `moveDuration` is in seconds.
    explicit ShopMover(float moveDuration) : _moveDuration(moveDuration) {}

    /// `onShopHide` runs whenever the panel has slid out.
    void Init(Action onShopHide) { _onShopHide = std::move(onShopHide); }
    void Show();
    void Hide();

private:
    void OnFrame() override;

    float _moveDuration;
    Action _onShopHide;
    float _time = 1.0F;  ///< 0..1; the slide has ended at 1.
    bool _isShow = false;
};

}  // namespace overcoat
