#pragma once

#include <vector>

#include "platform/ui/affine.h"
#include "platform/ui/draw/atlas.h"
#include "platform/ui/draw/draw_list.h"

namespace overcoat::ui {

class Canvas;

struct Letter {
    char32_t character = 0;
    float size = 0.0F;
    float outline = 0.0F;  ///< Share of the size; above 0 it stands for the outline's shape.
};

/// Turns a canvas into triangles. Graphics paint in their own coordinates. Masks and fills cut the
/// triangles themselves, so neither costs a draw or a hidden pixel.
class Painter {
public:
    /// Limits what is painted while it lives.
    class Clip {
    public:
        /// To the side of a line through `point` that `inward` points to.
        Clip(Painter& painter, Vec2 point, Vec2 inward);
        Clip(Painter& painter, const Rect& area);
        Clip(const Clip&) = delete;
        Clip& operator=(const Clip&) = delete;
        ~Clip() { _painter._edges.resize(_edgesBefore); }

    private:
        Painter& _painter;
        std::size_t _edgesBefore;
    };

    /// `pixelsPerUnit` is how large the canvas will be shown.
    Painter(Atlas& atlas, DrawList& list, float pixelsPerUnit);

    /// Adds to the list, in the canvas's coordinates.
    void PaintCanvas(const Canvas& canvas);

    Region Blank() { return _atlas.Blank(); }
    /// The sprite, sharp when it is shown at this size.
    Region Picture(const SpriteRef& sprite, Vec2 size);
    /// False only for an area that is wholly clipped away.
    bool MayShow(const Rect& area) const;

    void Quad(const Region& region, const Rect& area, Color color);
    /// `pen` is on the baseline.
    void Glyph(const Letter& letter, Vec2 pen, Color color);

private:
    /// In the canvas's coordinates.
    struct Edge {
        Vec2 point;
        Vec2 inward;

        float Depth(Vec2 position) const { return Dot(position - point, inward); }
    };

    void PaintObject(const SceneObject& object, const Affine& toCanvas, float alpha);
    void AddEdge(Vec2 point, Vec2 inward);
    void CutPolygon(const Edge& edge);
    /// The pixels to a unit at which pictures are prepared for the object being painted.
    float Resolution() const;

    Atlas& _atlas;
    DrawList& _list;
    float _pixelsPerUnit;
    bool _fillsScreen = false;
    Affine _toCanvas;
    float _alpha = 1.0F;
    std::vector<Edge> _edges;
    std::vector<Corner> _polygon;
    std::vector<Corner> _cutPolygon;
};

}  // namespace overcoat::ui
