#pragma once

#include <cstdint>
#include <span>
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
    const MaterialPtr& Prepare(std::span<const Brush> brushes, const TexturePtr& previous,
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

/// The circles and lines that one surface gets, each shape drawn in a single pass of at most a
/// batch. Brushes that wait for a pass are kept, also over several frames; a surface loses only
/// those past a batch of one shape within one frame, and those that find `kMostWaitingBatches`
/// batches waiting already.
class CombineDraw {
public:
    static constexpr std::size_t kMostWaitingBatches = 4;

    explicit CombineDraw(PaintableRenderer& paintable);

    bool IsFor(const PaintableRenderer& paintable) const { return _paintable == &paintable; }
    void Add(const Brush& brush);
    /// Whether the next pass of that shape has a place for a brush that can wait, beside the last
    /// place, which is left to brushes that cannot.
    bool HasSpareRoom(Brush::Shape shape) const;

    /// Before the frame's passes.
    void ShowNewest();
    /// After them: the next brushes belong to the next frame.
    void StartFrame() { _addedThisFrame = {}; }
    /// Has brushes that no pass has drawn yet.
    bool HasBrushes() const;
    /// Has a whole batch of one shape waiting, so that more brushes would have to wait longer.
    bool HasFullBatch() const;
    /// Counts a frame in which it had brushes to draw and got no pass; a pass starts it again.
    void Wait() { ++_framesWaited; }
    int FramesWaited() const { return _framesWaited; }
    /// Draws the oldest batch of that shape, unless the surface has no textures, and forgets it.
    void Flush(Brush::Shape shape, BrushPass& pass, CommandList& commands);

    /// Brushes of any surface lost since the last call because their surface had
    /// `kMostWaitingBatches` batches waiting, not counting those past a batch in one frame.
    static std::int64_t TakeDroppedWhileWaiting();

private:
    void DrawPass(std::span<const Brush> batch, BrushPass& pass, CommandList& commands);

    Ref<PaintableRenderer> _paintable;
    MaskMap _map;
    std::array<std::vector<Brush>, 2> _waiting;  ///< By shape, oldest first.
    std::array<std::size_t, 2> _addedThisFrame{};
    TileBits _lastChange;  ///< Where the two masks differ.
    int _framesWaited = 0;
};

}  // namespace overcoat
