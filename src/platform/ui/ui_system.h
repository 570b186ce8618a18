#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/ui/draw/canvas_renderer.h"
#include "platform/ui/pointer/pointer_router.h"

namespace overcoat::ui {

class Canvas;

/// The run's canvases, and their part in each frame: sizing, pointers and drawing.
class UiSystem : public Referable {
public:
    UiSystem();

    void Add(Canvas& canvas);
    /// Back to front. Those that were destroyed read as empty.
    const std::vector<Ref<Canvas>>& Canvases() const { return _canvases; }

private:
    void FollowScreenSize();

    std::vector<Ref<Canvas>> _canvases;
    Vec2 _screenSize;
    PointerRouter _pointers;
    CanvasRenderer _renderer;
};

}  // namespace overcoat::ui
