/*
 * Show and Hide restart a clock that OnFrame runs from 0 to 1 to place the panel; the end of a
 * slide out fires the callback.
 */
#include "progression/menu/shop_mover.h"

#include "foundation/math/tween.h"
#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"

namespace overcoat {

void ShopMover::Show() {
    _time = 0.0F;
    _isShow = true;
}

void ShopMover::Hide() {
    _time = 0.0F;
    _isShow = false;
}

void ShopMover::OnFrame() {
    if (_time >= 1.0F) {
        return;
    }
    _time = std::min(_time + Time::Delta() / _moveDuration, 1.0F);
    const float eased = FTween::OutSine(_time);
    auto& panel = ui::RectTransform::Of(Object());
    // A panel 400 wide goes from x = 0 to -400 when shown, and from -400 back to 0 when hidden.
    panel.SetAnchoredPosition({-panel.Size().x * (_isShow ? eased : 1.0F - eased), 0.0F});
    if (_time == 1.0F && !_isShow) {
        _onShopHide();
    }
}

}  // namespace overcoat
