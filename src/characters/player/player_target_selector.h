#pragma once

#include "characters/targets/targetable.h"
#include "platform/scene/component.h"

namespace overcoat {

class TargetDetector;

/// Highlights whatever a detector has found.
class PlayerTargetSelector : public Component {
public:
    explicit PlayerTargetSelector(Ref<TargetDetector> detector) : _detector(detector) {}

    /// Moves the highlight to the detector's target.
    void SelectTarget();
    /// Removes the highlight.
    void DisableSelector() { Select(nullptr); }

private:
    void Select(ITargetable* target);

    Ref<TargetDetector> _detector;
    Ref<ITargetable> _selectedTarget;
};

}  // namespace overcoat
