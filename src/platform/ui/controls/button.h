#pragma once

#include <map>

#include "platform/core/event.h"
#include "platform/ui/controls/control.h"

namespace overcoat::ui {

/// Runs its own actions when it is clicked, and then whatever was attached to it for a while.
class Button final : public Control {
public:
    /// The button's own actions.
    Event<> onClick;

    /// A click runs all that were attached when it began, in order, even if one detaches others.
    ListenerId Attach(Action listener);
    void Detach(ListenerId id) { _attached.erase(id); }
    /// Leaves `onClick` as it is.
    void DetachAll() { _attached.clear(); }

    void OnPointerClick(const PointerEvent& event) override;

private:
    std::map<ListenerId, Action> _attached;
    ListenerId _lastId = 0;
};

}  // namespace overcoat::ui
