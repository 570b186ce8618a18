#pragma once

#include "progression/cards/card_progress_bar.h"
#include "progression/slots/advert_wait_look.h"
#include "scenes/ui/kit.h"

namespace overcoat {

CardProgressBar BuildCardProgressBar(kit::Parent parent, const ui::Placement& place);

/// Slowly turning rays of light.
ui::Image& BuildRays(kit::Parent parent, const ui::Placement& place, Color color);

struct AdvertButton {
    Ref<ui::Button> button;
    Ref<AdvertWaitLook> look;
};

/// A button that asks for a rewarded advert, and can show that none is ready.
AdvertButton BuildAdvertButton(kit::Parent parent, std::string name, const ui::Placement& place,
                               std::string caption);

/// A placeholder whose first child is a control, which the menu's tutorial can lift out and put
/// back.
SceneObject& BuildSocket(kit::Parent parent, const ui::Placement& place);

}  // namespace overcoat
