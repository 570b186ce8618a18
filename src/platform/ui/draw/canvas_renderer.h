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
    /// The screen canvases, all in one list.
    void DrawOverlay(Gpu& gpu, std::span<const Ref<Canvas>> canvases);

private:
    void DrawInWorld(Gpu& gpu, const View& view, const Canvas& canvas);
    void Paint(const Canvas& canvas, float pixelsPerUnit);
    void Flush(Gpu& gpu, const Mat4& toClip, bool depthTest);
    void Upload(const Gpu& gpu);

    Atlas _atlas;
    DrawList _list;
    MaterialPtr _material;
    GlObject _vertexArray;
    GlObject _vertexBuffer;
};

}  // namespace overcoat::ui
