/*
 * Walks a canvas's objects depth first and turns their graphics into clipped, textured polygons on
 * a draw list. PaintObject sets _toCanvas and _alpha for one object and calls its graphic, which
 * calls back into Quad and Glyph. These carry places into canvas coordinates, cut them along
 * _edges and add what is left. A Clip pushes edges and drops them when it ends, so clips must end
 * in the reverse of the order they began.
 */
#include "platform/ui/draw/painter.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace overcoat::ui {
namespace {

/// A scaled object's pictures are prepared at a power of two, so that an animation needs only few.
constexpr float kScaleTolerance = 1.25F;
constexpr float kSmallestScale = 0.25F;
constexpr float kLargestScale = 4.0F;
/// A stretched sprite follows its longer direction only this far.
constexpr float kMostStretch = 3.0F;
constexpr float kWidthStepsPerDoubling = 8.0F;
constexpr float kLargestLetter = 320.0F;  ///< Pixels.
constexpr float kLetterSteps = 2.0F;      ///< Sizes to a pixel.

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, Vec2{rect.min.x, rect.max.y}, rect.max, Vec2{rect.max.x, rect.min.y}};
}

}  // namespace

// The count is taken before the first edge is added, so the destructor also removes the edges that
// the rectangle's constructor adds afterwards.
Painter::Clip::Clip(Painter& painter, Vec2 point, Vec2 inward)
    : _painter(painter), _edgesBefore(painter._edges.size()) {
    painter.AddEdge(point, inward);
}

Painter::Clip::Clip(Painter& painter, const Rect& area) : Clip(painter, area.min, {1, 0}) {
    painter.AddEdge(area.min, {0, 1});
    painter.AddEdge(area.max, {-1, 0});
    painter.AddEdge(area.max, {0, -1});
}

Painter::Painter(Atlas& atlas, DrawList& list, float pixelsPerUnit)
    : _atlas(atlas), _list(list), _pixelsPerUnit(pixelsPerUnit) {}

void Painter::PaintCanvas(const Canvas& canvas) {
    // Must come before the clip, because AddEdge places its edges through _toCanvas.
    _toCanvas = {};
    _fillsScreen = canvas.GetSettings().space != CanvasSpace::World;
    std::optional<Clip> onScreen;
    if (_fillsScreen) {
        onScreen.emplace(*this, canvas.Rectangle().LocalRect());
    }
    PaintObject(canvas.Object(), {}, 1.0F);
}

void Painter::PaintObject(const SceneObject& object, const Affine& toCanvas, float alpha) {
    if (const auto* group = object.Find<CanvasGroup>()) {
        alpha *= group->Alpha();
    }
    // Leaves out the whole subtree: children inherit a zero alpha, and a transform without area
    // flattens them too.
    if (alpha <= 0.0F || toCanvas.Determinant() == 0.0F) {
        return;
    }
    _toCanvas = toCanvas;
    _alpha = alpha;
    const auto* graphic = object.Find<Graphic>();
    if (graphic != nullptr && graphic->IsEnabled() && graphic->GetColor().a > 0.0F) {
        Guarded(typeid(*graphic), [&] { graphic->Paint(*this); });
    }
    // Made after the graphic has painted, so a mask cuts the children but not its own picture. It
    // must also precede the loop, where each child overwrites _toCanvas.
    std::optional<Clip> masked;
    if (const auto* mask = object.Children().empty() ? nullptr : object.Find<Mask>()) {
        masked.emplace(*this, mask->Rectangle().LocalRect());
    }
    for (const SceneObject* child : object.Children()) {
        if (child->IsActive() && child->Find<Canvas>() == nullptr) {
            PaintObject(*child, toCanvas * Affine::ToParent(*child), alpha);
        }
    }
}

Region Painter::Picture(const SpriteRef& sprite, Vec2 size) {
    if (sprite->File().empty()) {
        return _atlas.Rendered(sprite);
    }
    // The larger stretch sets the sharpness, up to three times the smaller. A 100 by 100 sprite
    // shown at 1000 by 100 has stretches of 10 and 1, and is prepared at a scale of 3.
    const float across = size.x / sprite->Size().x;
    const float up = size.y / sprite->Size().y;
    const float scale = std::min(std::max(across, up), std::min(across, up) * kMostStretch);
    float width = std::max(sprite->Size().x * scale * Resolution(), 1.0F);
    if (sprite->LargestDrawing() > 0) {
        width = std::min(width, static_cast<float>(sprite->LargestDrawing()));
    }
    // Rounds the width up to an eighth of a doubling, so that nearby sizes share one picture: 300
    // pixels give 66 steps, which is 304 pixels.
    const float steps = std::ceil(std::log2(width) * kWidthStepsPerDoubling);
    return _atlas.Picture(sprite, RoundToInt(std::exp2(steps / kWidthStepsPerDoubling)));
}

bool Painter::MayShow(const Rect& area) const {
    std::array<Vec2, 4> corners = CornersOf(area);
    for (Vec2& corner : corners) {
        corner = _toCanvas.Point(corner);
    }
    // Each edge is tested alone, so an area that lies outside only by the combination of several
    // edges still passes. One that merely touches an edge from outside does not.
    return std::ranges::all_of(_edges, [&](const Edge& edge) {
        return std::ranges::any_of(corners, [&](Vec2 corner) { return edge.Depth(corner) > 0.0F; });
    });
}

void Painter::Quad(const Region& region, const Rect& area, Color color) {
    if (region.texture == nullptr || area.Size().x <= 0.0F || area.Size().y <= 0.0F) {
        return;
    }
    const std::array<Vec2, 4> places = CornersOf(area);
    const std::array<Vec2, 4> uvs = CornersOf(region.uv);
    _polygon.clear();
    for (std::size_t i = 0; i < places.size(); ++i) {
        _polygon.push_back({_toCanvas.Point(places[i]), uvs[i]});
    }
    for (const Edge& edge : _edges) {
        CutPolygon(edge);
    }
    _list.Add(*region.texture, _polygon, color.WithAlpha(color.a * _alpha));
}

void Painter::Glyph(const Letter& letter, Vec2 pen, Color color) {
    const float wanted = letter.size * Resolution();
    // Rounds to half pixels so that similar sizes share a glyph: 20.3 becomes 20.5. Dividing by
    // the rounded size below still shows the letter at the size asked for.
    const float pixelSize =
        Clamp(std::round(wanted * kLetterSteps) / kLetterSteps, 1.0F, kLargestLetter);
    const AtlasGlyph& glyph = _atlas.Glyph(letter.character, pixelSize, letter.outline * pixelSize);
    float unitsPerPixel = letter.size / pixelSize;
    // Letters that are neither scaled nor turned sit on whole pixels, which keeps them crisp.
    const bool isUpright = _toCanvas.xAxis == Vec2{1, 0} && _toCanvas.yAxis == Vec2{0, 1};
    // Above the largest letter the glyph is smaller than wanted and has to be stretched, so it
    // can't be shown pixel for pixel. The origin is subtracted because Quad adds it again.
    if (_fillsScreen && isUpright && wanted <= kLargestLetter) {
        const Vec2 pixel = Canvas::ToScreen(_toCanvas.Point(pen));
        pen = Canvas::FromScreen({std::round(pixel.x), std::round(pixel.y)}) - _toCanvas.origin;
        unitsPerPixel = 1.0F / _pixelsPerUnit;
    }
    const Rect area{pen + glyph.pixels.min * unitsPerPixel, pen + glyph.pixels.max * unitsPerPixel};
    Quad(glyph.region, area, color);
}

void Painter::AddEdge(Vec2 point, Vec2 inward) {
    // Carries the line's direction over and then turns it by a quarter, since a normal carried
    // over directly would no longer be square to the line under uneven scaling. A mirroring
    // transform swaps the sides, which the determinant's sign undoes.
    const Vec2 along = _toCanvas.Vector({inward.y, -inward.x});
    _edges.push_back(
        {_toCanvas.Point(point), Vec2{-along.y, along.x} * Sign(_toCanvas.Determinant())});
}

void Painter::CutPolygon(const Edge& edge) {
    const auto isInside = [&](const Corner& corner) { return edge.Depth(corner.position) >= 0.0F; };
    // Also returns for a polygon that an earlier edge has emptied, so the call to back() below has
    // a corner to read.
    if (std::ranges::all_of(_polygon, isInside)) {
        return;
    }
    _cutPolygon.clear();
    // Starting from the last corner includes the side that closes the polygon. Cutting one corner
    // off a square leaves five corners.
    Corner from = _polygon.back();
    for (const Corner& to : _polygon) {
        if (isInside(from) != isInside(to)) {
            // With depths of 3 and -1 the crossing lies at t = 0.75. The uv moves by the same
            // share, so the picture is cut and not squeezed.
            const float t = InverseLerp(edge.Depth(from.position), edge.Depth(to.position), 0.0F);
            _cutPolygon.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
        }
        if (isInside(to)) {
            _cutPolygon.push_back(to);
        }
        from = to;
    }
    _polygon.swap(_cutPolygon);
}

float Painter::Resolution() const {
    const float scale = std::max(_toCanvas.xAxis.Length(), _toCanvas.yAxis.Length());
    // Doubles from the smallest step until it is within the tolerance: a scale of 1.2 stays at 1,
    // 1.3 goes to 2, and anything large stops at 4.
    float step = kSmallestScale;
    while (step * kScaleTolerance < scale && step < kLargestScale) {
        step *= 2.0F;
    }
    return step * _pixelsPerUnit;
}

}  // namespace overcoat::ui
