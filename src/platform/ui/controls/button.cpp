/*
 * Keeps attached listeners under rising ids, so that the map's order is the order of attaching.
 */
#include "platform/ui/controls/button.h"

#include <utility>

namespace overcoat::ui {

ListenerId Button::Attach(Action listener) {
    _attached.emplace(++_lastId, std::move(listener));
    return _lastId;
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (!IsUsable()) {
        return;
    }
    // Copied before `onClick`, whose actions may also change what is attached.
    const auto attached = _attached;
    onClick();
    for (const auto& [id, listener] : attached) {
        listener();
    }
}

}  // namespace overcoat::ui
