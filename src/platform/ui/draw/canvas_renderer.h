#pragma once

#include <span>
#include <vector>

#include "platform/core/ref.h"
#include "platform/math/mat4.h"
#include "platform/render/gpu/gl_object.h"
#include "platform/render/resources.h"
#include "platform/ui/draw/atlas.h"
#include "platform/ui/draw/draw_list.h"

namespace overcoat {
struct View;
}

namespace overcoat::ui {

class Canvas;

/// Paints canvases and sends their triangles to the GPU. Canvases come back to front.
class CanvasRenderer {
public:
    /// Those that a camera sees, into what its opaque things left open.
    void DrawBackdrops(Gpu& gpu, const View& view, const std::vector<Ref<Canvas>>& canvases);
    /// Those that a camera sees, the farthest first.
    void DrawWorldCanvases(Gpu& gpu, const View& view, const std::vector<Ref<Canvas>>& canvases);
    /// Paints the screen canvases before the frame's first draw, and sends their new pictures and
    /// letters then: the software renderer finishes every draw that reads a texture before the
    /// texture takes anything new, which in the middle of a frame waits for all drawn so far.
    void PaintOverlayAhead(Gpu& gpu, std::span<const Ref<Canvas>> canvases);
    /// The screen canvases, all in one list: those painted ahead in this frame, or else these.
    void DrawOverlay(Gpu& gpu, std::span<const Ref<Canvas>> canvases);

private:
    void PaintOverlay(Gpu& gpu, std::span<const Ref<Canvas>> canvases);
    void DrawInWorld(Gpu& gpu, const View& view, const Canvas& canvas);
    void Paint(const Canvas& canvas, float pixelsPerUnit, DrawList& list);
    void Flush(Gpu& gpu, DrawList& list, const Mat4& toClip, bool depthTest);
    void Upload(const Gpu& gpu, const DrawList& list);

    Atlas _atlas;
    DrawList _list;
    DrawList _overlay;
    bool _isOverlayPainted = false;
    MaterialPtr _material;
    GlObject _vertexArray;
    GlObject _vertexBuffer;
};

}  // namespace overcoat::ui
