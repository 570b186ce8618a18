#pragma once

#include "platform/core/time.h"
#include "platform/scene/component.h"

namespace overcoat {

/// A panel that stops game time while it is open.
class AgePanel : public Component {
public:
    explicit AgePanel(SceneObject& panel) : _panel(panel) {}

    void Show() {
        _panel->SetActive(true);
        Time::SetScale(0.0F);
    }

    void Close() {
        _panel->SetActive(false);
        Time::SetScale(1.0F);
    }

private:
    Ref<SceneObject> _panel;
};

}  // namespace overcoat
