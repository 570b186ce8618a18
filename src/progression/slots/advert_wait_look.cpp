/*
 * Greys a control and shows its spinner while waiting, then undoes both, and turns the spinner by
 * a fixed step each frame, so its speed follows the frame rate.
 */
#include "progression/slots/advert_wait_look.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/graphic.h"

namespace overcoat {
namespace {

constexpr Color kGrey{0.5F, 0.5F, 0.5F, 1.0F};
constexpr Vec3 kTurnPerFrame{0.0F, 0.0F, -3.0F};

}  // namespace

void AdvertWaitLook::SetWaiting(bool waiting) {
    _isWaiting = waiting;
    _links.spinner->SetActive(waiting);
    for (const Ref<ui::Graphic>& graphic : _links.greyed) {
        // Ending the wait gives plain white, whatever colour the graphic had before.
        graphic->SetColor(waiting ? kGrey : Color::White());
    }
    if (_links.button) {
        _links.button->SetInteractable(!waiting);
    }
}

void AdvertWaitLook::OnFrame() {
    if (_isWaiting) {
        _links.spinner->Rotate(kTurnPerFrame);
    }
}

}  // namespace overcoat
