#pragma once

#include <vector>

#include "paint/masks/combine_draw.h"

namespace overcoat {

class Camera;

/// Turns brushes into one batch for each surface, grows those that are on screen, and draws the
/// batches of `kMostPassesAFrame` surfaces a frame, those that have waited longest first, and of
/// any other surface that has a whole batch waiting: every pass makes the renderer start and
/// finish a target of its own. The others keep their brushes for a later frame, and their growing
/// brushes go on growing. A brush for a surface that was not added is ignored.
class ColorPainter {
public:
    static constexpr std::size_t kMostPassesAFrame = 2;

    /// `camera` decides what is on screen.
    explicit ColorPainter(Ref<Camera> camera);

    void AddPaintable(PaintableRenderer& paintable);
    void RemovePaintable(const PaintableRenderer& paintable);
    /// Also drops the brushes that wait or grow.
    void ClearPaintables();

    /// At its full radius, in this frame's batch.
    void DrawAtOnce(const PaintableRenderer& paintable, const Brush& brush);
    /// Grows over the next frames; but is drawn at once off screen, or when too many are growing.
    void DrawSmooth(const PaintableRenderer& paintable, const Brush& brush,
                    const SmoothDrawProperties& growth);

    void Draw();

private:
    /// A growing brush.
    struct DrawData {
        Ref<const PaintableRenderer> paintable;
        Brush brush;
        SmoothDrawProperties growth;
        float drawTime = 0.0F;  ///< 0..1; below 0 during the delay.
        bool isDrawn = false;
    };

    CombineDraw* BatchOf(const PaintableRenderer& paintable);
    /// The surfaces whose passes this frame draws.
    std::vector<CombineDraw*> NextToDraw();
    static bool IsDelayed(const DrawData& data);
    static void Grow(DrawData& data, CombineDraw& batch);

    Ref<Camera> _camera;
    CommandList _command;
    BrushPass _circlePass{Brush::Shape::Circle};
    BrushPass _linePass{Brush::Shape::Line};
    std::vector<CombineDraw> _combineDrawers;
    std::vector<DrawData> _growing;
};

}  // namespace overcoat
