/*
 * Queues brushes for a surface and draws them in passes that read one mask and write the other.
 * `Add` puts a brush in the queue of its shape; `Flush` takes the oldest batch, marks the tiles
 * that its brushes may touch, and draws just those parts of the surface with the shared
 * `BrushPass`. Since the two masks take turns, a pass also redraws the tiles that the pass before
 * it changed.
 */
#include "paint/masks/combine_draw.h"

#include <algorithm>
#include <utility>

#include "paint/masks/numbered_properties.h"
#include "paint/masks/paintable_renderer.h"
#include "platform/core/runtime.h"
#include "platform/render/graphics.h"
#include "platform/render/material/material.h"
#include "platform/render/mesh/mesh.h"
#include "platform/render/texture/render_texture.h"

namespace overcoat {

namespace {

/// How far beyond its radius a brush changes the mask; see shaders/brush.glsl.
constexpr float kSpatterReach = 3.0F;
constexpr float kAnyHeight = 1000.0F;

/// Brushes lost in this run because their surface had `kMostWaitingBatches` batches waiting.
struct DroppedBrushes {
    std::int64_t count = 0;
};

std::int64_t& DroppedWhileWaiting() {
    return Runtime::Service<DroppedBrushes>().count;
}

std::size_t CapacityFor(Brush::Shape shape) {
    return shape == Brush::Shape::Circle ? BrushPass::kMostCircles : BrushPass::kMostLines;
}

// A circle has both positions at its centre, so one formula serves both shapes: radius 2 around
// the origin gives a box from -5 to 5 on each axis.
Bounds ReachOf(const Brush& brush) {
    Vec3 reach = Vec3::All(brush.radius + kSpatterReach);
    if (!brush.useY) {
        reach.y = kAnyHeight;
    }
    return {Min(brush.position, brush.position2) - reach,
            Max(brush.position, brush.position2) + reach};
}

}  // namespace

BrushPass::BrushPass(Brush::Shape shape) : _material(Material::Create("brush")) {
    const std::size_t count = CapacityFor(shape);
    const bool isLine = shape == Brush::Shape::Line;
    _positions = NumberedProperties(isLine ? "_StartPos" : "_Position", count);
    _radiuses = NumberedProperties("_Radius", count);
    _colors = NumberedProperties("_Color", count);
    _hardnesses = NumberedProperties("_Hardness", count);
    _material->EnableKeyword("CAPACITY", static_cast<int>(count));
    if (isLine) {
        _ends = NumberedProperties("_EndPos", count);
        _useY = NumberedProperties("_UseY", count);
        _material->EnableKeyword("LINES");
    }
    _material->SetTexture("_Tiles", Texture::Create(TileBits().ToBitmap()));
    _material->SetTexture("_MainTex", PaintableRenderer::BlankMask());
    Graphics::WarmUp(*_material, PaintableRenderer::BlankMask().get());
}

const MaterialPtr& BrushPass::Prepare(std::span<const Brush> brushes, const TexturePtr& previous,
                                      const TileBits& tiles) {
    _material->SetTexture("_MainTex", previous);
    // A new texture, since changing the last one would wait for the pass that reads it.
    _material->SetTexture("_Tiles", Texture::Create(tiles.ToBitmap()));
    // Slots past the batch keep the values of an earlier pass; the tile bits name only indices
    // below the batch's size.
    for (std::size_t i = 0; i < brushes.size(); ++i) {
        const Brush& brush = brushes[i];
        _material->SetVector(_positions[i], brush.position);
        _material->SetFloat(_radiuses[i], brush.radius);
        _material->SetColor(_colors[i], brush.color);
        _material->SetFloat(_hardnesses[i], brush.hardness);
        if (brush.shape == Brush::Shape::Line) {
            _material->SetVector(_ends[i], brush.position2);
            _material->SetInt(_useY[i], brush.useY ? 1 : 0);
        }
    }
    return _material;
}

// The map takes the surface's world matrix once, here, so its triangles match the brushes' world
// space only while the surface stays where it was when added.
CombineDraw::CombineDraw(PaintableRenderer& paintable)
    : _paintable(paintable), _map(paintable.Canvas().Data(), paintable.Object().WorldMatrix()) {}

void CombineDraw::ShowNewest() {
    _paintable->ShowNewestMask();
}

void CombineDraw::Add(const Brush& brush) {
    const auto shape = static_cast<std::size_t>(brush.shape);
    const std::size_t capacity = CapacityFor(brush.shape);
    // What a frame adds past a batch is dropped without being counted. For circles that starts
    // with the 33rd `Add` since `StartFrame`, while the queue itself ends at 4 * 32 = 128.
    if (_addedThisFrame.at(shape) == capacity) {
        return;
    }
    ++_addedThisFrame.at(shape);
    std::vector<Brush>& waiting = _waiting.at(shape);
    if (waiting.size() == capacity * kMostWaitingBatches) {
        ++DroppedWhileWaiting();
    } else {
        waiting.push_back(brush);
    }
}

bool CombineDraw::HasBrushes() const {
    return std::ranges::any_of(_waiting,
                               [](const std::vector<Brush>& waiting) { return !waiting.empty(); });
}

bool CombineDraw::HasFullBatch() const {
    return _waiting.at(static_cast<std::size_t>(Brush::Shape::Circle)).size() >=
               BrushPass::kMostCircles ||
           _waiting.at(static_cast<std::size_t>(Brush::Shape::Line)).size() >=
               BrushPass::kMostLines;
}

bool CombineDraw::HasSpareRoom(Brush::Shape shape) const {
    // With 32 places for circles, 30 waiting leave room and 31 do not.
    return _waiting.at(static_cast<std::size_t>(shape)).size() + 1 < CapacityFor(shape);
}

void CombineDraw::Flush(Brush::Shape shape, BrushPass& pass, CommandList& commands) {
    std::vector<Brush>& waiting = _waiting.at(static_cast<std::size_t>(shape));
    const std::size_t count = std::min(waiting.size(), CapacityFor(shape));
    if (count > 0 && _paintable->HasTextures() && Graphics::IsOpen()) {
        DrawPass(std::span(waiting).first(count), pass, commands);
    }
    // The batch goes even when it could not be drawn, so a surface without textures does not pile
    // up brushes.
    waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(count));
    _framesWaited = 0;
}

std::int64_t CombineDraw::TakeDroppedWhileWaiting() {
    return std::exchange(DroppedWhileWaiting(), 0);
}

void CombineDraw::DrawPass(std::span<const Brush> batch, BrushPass& pass, CommandList& commands) {
    TileBits change;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        // The index is both the tile's bit and the slot that `Prepare` fills, so both have to go
        // through the batch in the same order.
        _map.Mark(ReachOf(batch[i]), i, change);
    }
    // The target also has to catch up with what the last pass drew into the other mask.
    TileBits tiles = change;
    tiles.AlsoVisit(_lastChange);
    // Only this pass's own change, not `tiles`: the target catches up in this pass, so the other
    // mask then lacks just these brushes. If passes change A and then B, the second draws A and B,
    // and the third needs B beside its own.
    _lastChange = change;

    _paintable->SwapMask();
    commands.SetRenderTarget(_paintable->GetMask(2));
    // A software renderer shades whatever it is given, discarded or not, so it gets only the tiles.
    commands.DrawMesh(Mesh::Create(_map.CutOut(tiles)), {},
                      pass.Prepare(batch, _paintable->GetMask(1), tiles));
    commands.Execute();
    commands.Clear();
}

}  // namespace overcoat
