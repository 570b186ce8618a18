#pragma once

#include "platform/ui/rect_transform.h"

namespace overcoat::ui {

class Canvas;

/// Beside a plain image of solid colour that fills the screen, such as a full-screen panel's
/// backdrop: while it shows whole, the cameras that draw into the window and the canvases behind
/// its own are not drawn, since nothing of them would be seen.
class Cover final : public Element {
public:
    /// Its screen canvas, while the image shows opaque over all of it; otherwise null.
    const Canvas* CoveredCanvas() const;

private:
    void OnAttach() override;
};

}  // namespace overcoat::ui
