/*
 * Compares, on each frame, the scroll that would centre the marker with the present one, and shows
 * the button when they are far apart. A click only records the start in `_moveStart`; `OnFrame`
 * then does the scrolling, and `Move` clears the field and hides the button at the end. `Pop` and
 * `TurnArrow` animate the button meanwhile.
 */
#include "progression/track/view/content_focus.h"

#include "foundation/math/tween.h"
#include "platform/core/time.h"
#include "platform/ui/controls/scroll_view.h"

namespace overcoat {
namespace {

constexpr float kSpeed = 5.0F;  ///< Pops, or scrolls, a second.
constexpr float kOvershoot = 2.5F;
constexpr float kArrowDistance = 65.0F;

}  // namespace

void ContentFocus::SetPadding() {
    _moveStart = Scrolled();
    _moveTime = 0.0F;
    _popTime = 0.0F;
}

void ContentFocus::OnFrame() {
    // With a view of 800 and a scroll of 200, a marker at 1000 wants 600: the gap of 400 is half
    // the view, and the marker is just at the edge.
    const bool isOffScreen =
        std::abs(Wanted() - Scrolled()) >= _links.scrollRect->Rectangle().Size().x / 2.0F;
    if (isOffScreen && !_links.button->IsActive()) {
        _links.button->SetActive(true);
        _popTime = 0.0F;
    }
    Pop();
    Move();
    TurnArrow();
}

float ContentFocus::Wanted() const {
    const float view = _links.scrollRect->Rectangle().Size().x;
    return Clamp(_links.actualCupPanel->AnchoredPosition().x - view / 2.0F, 0.0F,
                 _links.scrollRect->Content().Size().x - view);
}

float ContentFocus::Scrolled() const {
    return -_links.scrollRect->Content().AnchoredPosition().x;
}

void ContentFocus::Pop() {
    _popTime = std::min(_popTime + kSpeed * Time::Delta(), 1.0F);
    // Runs backwards during a scroll, so the button shrinks away.
    _links.button->SetUniformScale(
        FTween::OutBack(_moveStart ? 1.0F - _popTime : _popTime, kOvershoot));
}

void ContentFocus::Move() {
    if (!_moveStart) {
        return;
    }
    _moveTime += kSpeed * Time::Delta();
    _links.scrollRect->StopMovement();
    // The target is read anew each frame, so a marker that moves meanwhile is still met.
    _links.scrollRect->Content().SetAnchoredPosition(
        {-Lerp(*_moveStart, Wanted(), FTween::OutCirc(_moveTime)), 0.0F});
    if (_moveTime >= 1.0F) {
        _moveStart.reset();
        _links.button->SetActive(false);
    }
}

void ContentFocus::TurnArrow() {
    const float side = Wanted() > Scrolled() ? 1.0F : -1.0F;
    if (side != _arrowSide && !_arrowTime) {
        _arrowTime = 0.0F;
    }
    float scale = 1.0F;
    if (_arrowTime) {
        // It shrinks away at the old side until 1, and grows at the new one until 2.
        const float time = *_arrowTime += _arrowAnimationSpeed * Time::Delta();
        // The distance from 1 gives full size at 0 and 2 and nothing at 1, where the side can
        // change unseen.
        scale = FTween::OutBack(std::abs(time - 1.0F), kOvershoot);
        _arrowSide = time > 1.0F ? side : _arrowSide;
        if (time >= 2.0F) {
            _arrowTime.reset();
        }
    }
    _links.arrow->SetLocalPosition({_arrowSide * kArrowDistance, 0.0F, 0.0F});
    _links.arrow->SetLocalScale({-_arrowSide * scale, scale, 1.0F});
}

}  // namespace overcoat
