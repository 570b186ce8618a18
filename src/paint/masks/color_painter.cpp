/*
 * Collects brushes and turns them into passes when `Draw` runs. A brush goes straight into its
 * surface's batch, or into `_growing`, from where passes of that surface take it again and again
 * at its current radius until it is full size. `Draw` first shows the newest masks, then advances
 * growth, picks surfaces, fills and flushes their batches, and last resets the counts of the
 * frame.
 */
#include "paint/masks/color_painter.h"

#include <algorithm>
#include <functional>

#include "paint/masks/paintable_renderer.h"
#include "platform/core/time.h"
#include "platform/render/components/camera.h"

namespace overcoat {

namespace {

constexpr std::size_t kMostGrowing = 300;

}  // namespace

ColorPainter::ColorPainter(Ref<Camera> camera) : _camera(std::move(camera)) {
    _growing.reserve(kMostGrowing);
}

void ColorPainter::AddPaintable(PaintableRenderer& paintable) {
    _combineDrawers.emplace_back(paintable);
}

void ColorPainter::RemovePaintable(const PaintableRenderer& paintable) {
    std::erase_if(_combineDrawers,
                  [&](const CombineDraw& batch) { return batch.IsFor(paintable); });
    // Without a batch, a growing brush would never be marked as drawn and would keep its place
    // among the `kMostGrowing` for good.
    std::erase_if(_growing, [&](const DrawData& data) { return data.paintable == &paintable; });
}

void ColorPainter::ClearPaintables() {
    _combineDrawers.clear();
    _growing.clear();
}

void ColorPainter::DrawAtOnce(const PaintableRenderer& paintable, const Brush& brush) {
    if (CombineDraw* batch = BatchOf(paintable)) {
        batch->Add(brush);
    }
}

void ColorPainter::DrawSmooth(const PaintableRenderer& paintable, const Brush& brush,
                              const SmoothDrawProperties& growth) {
    if (_growing.size() == kMostGrowing || !_camera->IsInView(brush.position)) {
        DrawAtOnce(paintable, brush);
    } else if (BatchOf(paintable) != nullptr) {
        // `drawTime` counts in multiples of `smoothDuration`, so a delay is a negative start: with
        // a delay of 0.5 and a duration of 0.1 s it starts at -0.5, reaches 0 after 0.05 s and 1
        // after 0.15 s.
        _growing.push_back({paintable, brush, growth, -growth.delay});
    }
}

void ColorPainter::Draw() {
    for (CombineDraw& batch : _combineDrawers) {
        batch.ShowNewest();
    }
    // Time also passes for brushes whose surface gets no pass, so a wait skips sizes but does not
    // slow the growth.
    for (DrawData& data : _growing) {
        data.drawTime = std::min(data.drawTime + Time::Delta() / data.growth.smoothDuration, 1.0F);
    }
    for (CombineDraw* batch : NextToDraw()) {
        for (DrawData& data : _growing) {
            if (batch->IsFor(*data.paintable)) {
                Grow(data, *batch);
            }
        }
        batch->Flush(Brush::Shape::Circle, _circlePass, _command);
        batch->Flush(Brush::Shape::Line, _linePass, _command);
    }
    std::erase_if(_growing, [](const DrawData& data) { return data.isDrawn; });
    for (CombineDraw& batch : _combineDrawers) {
        batch.StartFrame();
    }
}

CombineDraw* ColorPainter::BatchOf(const PaintableRenderer& paintable) {
    const auto found = std::ranges::find_if(
        _combineDrawers, [&](const CombineDraw& batch) { return batch.IsFor(paintable); });
    return found != _combineDrawers.end() ? &*found : nullptr;
}

std::vector<CombineDraw*> ColorPainter::NextToDraw() {
    std::vector<CombineDraw*> waiting;
    for (CombineDraw& batch : _combineDrawers) {
        const bool grows = std::ranges::any_of(_growing, [&](const DrawData& data) {
            return batch.IsFor(*data.paintable) && !IsDelayed(data);
        });
        if (grows || batch.HasBrushes()) {
            batch.Wait();
            waiting.push_back(&batch);
        }
    }
    // Ties stay in the order in which the surfaces were added. With waits of 1, 3, 1 and 2 frames,
    // the surfaces at 3 and 2 come first.
    std::ranges::stable_sort(waiting, std::greater{}, &CombineDraw::FramesWaited);
    // Past the first few, only surfaces with a whole batch waiting are drawn this frame, so that
    // no surface's brushes pile up faster than its passes draw them.
    const auto rest =
        waiting.begin() + static_cast<std::ptrdiff_t>(std::min(waiting.size(), kMostPassesAFrame));
    waiting.erase(std::remove_if(rest, waiting.end(),
                                 [](const CombineDraw* batch) { return !batch->HasFullBatch(); }),
                  waiting.end());
    return waiting;
}

bool ColorPainter::IsDelayed(const DrawData& data) {
    return data.brush.shape == Brush::Shape::Line && data.drawTime < 0.0F;
}

void ColorPainter::Grow(DrawData& data, CombineDraw& batch) {
    if (!IsDelayed(data) && batch.HasSpareRoom(data.brush.shape)) {
        Brush brush = data.brush;
        brush.radius *= Lerp(data.growth.startScale, 1.0F, data.drawTime);
        batch.Add(brush);
        // The exact comparison works because `Draw` clamps to 1. A brush that finds no room at 1
        // stays there until a later pass takes it at full radius.
        data.isDrawn = data.drawTime == 1.0F;
    }
}

}  // namespace overcoat
