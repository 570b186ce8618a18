#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/ref.h"
#include "platform/ui/draw/canvas_renderer.h"
#include "platform/ui/pointer/pointer_router.h"

namespace overcoat::ui {

class Canvas;
class Cover;

/// The run's canvases, and their part in each frame: sizing, pointers and drawing.
class UiSystem : public Referable {
public:
    UiSystem();

    void Add(Canvas& canvas);
    void Add(Cover& cover);
    /// Back to front. Those that were destroyed read as empty.
    const std::vector<Ref<Canvas>>& Canvases() const { return _canvases; }
    /// The place in `Canvases` of the frontmost canvas that a cover fills: while there is one, the
    /// canvases behind it and the cameras that draw into the window are not drawn.
    std::optional<std::size_t> FrontmostCovered() const;

private:
    /// The frontmost covered canvas and those in front of it, or all.
    std::span<const Ref<Canvas>> ShownCanvases() const;
    void FollowScreenSize();

    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<Cover>> _covers;
    Vec2 _screenSize;
    PointerRouter _pointers;
    CanvasRenderer _renderer;
};

}  // namespace overcoat::ui
