#pragma once

#include <vector>

#include "paint/masks/brush.h"
#include "paint/masks/mask_map.h"
#include "platform/core/ref.h"
#include "platform/render/command_list.h"
#include "platform/render/material/property_block.h"

namespace overcoat {

class PaintableRenderer;

/// The material that draws up to a batch of one shape of brush, shared by all surfaces.
class BrushPass {
public:
    static constexpr std::size_t kMostCircles = 32;
    static constexpr std::size_t kMostLines = 8;

    explicit BrushPass(Brush::Shape shape);

    /// The material, set to draw these brushes over the mask `previous`, in these tiles.
    const MaterialPtr& Prepare(const std::vector<Brush>& brushes, const TexturePtr& previous,
                               const TileBits& tiles);

private:
    MaterialPtr _material;
    std::vector<PropertyId> _positions;
    std::vector<PropertyId> _ends;
    std::vector<PropertyId> _useY;
    std::vector<PropertyId> _radiuses;
    std::vector<PropertyId> _colors;
    std::vector<PropertyId> _hardnesses;
};

/// The circles and lines that one surface gets in this frame, each drawn in a single pass.
class CombineDraw {
public:
    explicit CombineDraw(PaintableRenderer& paintable);

    bool IsFor(const PaintableRenderer& paintable) const { return _paintable == &paintable; }
    /// A brush that finds its batch full is lost.
    void Add(const Brush& brush);
    /// Brushes that can wait leave the last place of a batch to those that cannot.
    bool HasSpareRoom(Brush::Shape shape) const;

    /// Before the frame's passes.
    void ShowNewest();
    /// Has brushes that no pass has drawn yet.
    bool HasBrushes() const;
    /// Counts a frame in which it had brushes to draw and got no pass; a pass starts it again.
    void Wait() { ++_framesWaited; }
    int FramesWaited() const { return _framesWaited; }
    /// Draws the batch of that shape, unless the surface has no textures, and empties it.
    void Flush(Brush::Shape shape, BrushPass& pass, CommandList& commands);

private:
    void DrawPass(const std::vector<Brush>& batch, BrushPass& pass, CommandList& commands);

    Ref<PaintableRenderer> _paintable;
    MaskMap _map;
    std::array<std::vector<Brush>, 2> _batches;  ///< By shape.
    TileBits _lastChange;                        ///< Where the two masks differ.
    int _framesWaited = 0;
};

}  // namespace overcoat
