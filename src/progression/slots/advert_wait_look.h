#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "progression/ui_parts.h"

namespace overcoat {

/// How a control looks while no advert is ready for it: greyed, with a turning spinner.
class AdvertWaitLook : public Component {
public:
    struct Links {
        Ref<SceneObject> spinner;
        std::vector<Ref<ui::Graphic>> greyed;
        Ref<ui::Button> button = {};  ///< If there is one, it takes no taps meanwhile.
    };

    explicit AdvertWaitLook(Links links) : _links(std::move(links)) {}

    bool IsWaiting() const { return _isWaiting; }
    void SetWaiting(bool waiting);

private:
    void OnFrame() override;

    Links _links;
    bool _isWaiting = false;
};

}  // namespace overcoat
