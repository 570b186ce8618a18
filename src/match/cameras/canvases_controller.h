#pragma once

#include "foundation/objects/singleton.h"

namespace overcoat {

namespace ui {
class Canvas;
}

/// Switches the canvas of the match.
class CanvasesController : public MonoSingleton<CanvasesController> {
public:
    explicit CanvasesController(Ref<ui::Canvas> levelCanvas)
        : _levelCanvas(std::move(levelCanvas)) {}

    static Ref<CanvasesController> Canvases() { return Instance(); }

    /// While it is off it neither shows nor takes touches.
    void EnableLevelCanvas(bool enable);

private:
    Ref<ui::Canvas> _levelCanvas;
};

}  // namespace overcoat
