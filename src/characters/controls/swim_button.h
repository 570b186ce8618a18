#pragma once

#include <optional>

#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"

namespace overcoat {

/// A round hold button that reads the touches itself, so that it works under any other control.
class SwimButton final : public ui::Element {
public:
    explicit SwimButton(Ref<SceneObject> hint) : _hint(hint) {}

    bool IsHold() const { return _holdFinger.has_value(); }
    /// A hint that is on shows while the button is not held.
    void EnableHint(bool enable);

private:
    void OnFrame() override;

    bool Covers(Vec2 pixel) const;
    void SetHoldFinger(std::optional<FingerId> finger);

    Ref<SceneObject> _hint;
    std::optional<FingerId> _holdFinger;
    bool _enableHint = false;
};

}  // namespace overcoat
