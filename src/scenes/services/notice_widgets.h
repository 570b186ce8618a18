#pragma once

#include <string>

#include "platform/core/event.h"
#include "scenes/ui/kit.h"

namespace overcoat {

/// A canvas at the top of the scene that survives scene switches.
ui::Canvas& KeptCanvas(std::string name, int sortOrder);

/// A dialog without a close button, switched off.
kit::DialogParts NoticeDialog(kit::Parent parent, std::string name, std::string title,
                              std::string icon, Vec2 size);
/// Running text that fills a dialog above its buttons.
ui::Text& NoticeText(const kit::DialogParts& dialog, std::string markup,
                     ui::Align align = ui::Align::Left);

enum class ButtonSide { Left = -1, Middle = 0, Right = 1 };

/// A button along the bottom of a dialog. `action` may be empty.
ui::Button& NoticeButton(const kit::DialogParts& dialog, std::string name, ButtonSide side,
                         const kit::ButtonLook& look, Action action = {});
/// The lone yellow "OK".
ui::Button& OkButton(const kit::DialogParts& dialog, std::string name = "ok");

}  // namespace overcoat
