#include "platform/ui/draw/canvas_renderer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "platform/device/screen.h"
#include "platform/render/components/camera.h"
#include "platform/render/gpu/gl.h"
#include "platform/render/gpu/gpu.h"
#include "platform/render/gpu/vertex_layout.h"
#include "platform/render/material/material.h"
#include "platform/render/texture/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw/painter.h"

namespace overcoat::ui {
namespace {

static_assert(sizeof(DrawList::Vertex) == sizeof(CanvasVertex));
static_assert(offsetof(DrawList::Vertex, corner.uv) == offsetof(CanvasVertex, uv));
static_assert(offsetof(DrawList::Vertex, color) == offsetof(CanvasVertex, color));

/// Just in front of the far plane, so that whatever a camera drew stays in front.
constexpr float kBackdropDepth = 0.99999F;
/// A world canvas is prepared at few sizes, since its distance changes all the time.
constexpr float kWorldStepsPerDoubling = 2.0F;
/// The finest that a world canvas is prepared, in pixels to a unit of a screen canvas. A bar over
/// a head that the camera follows takes about 5. Nearer, it is magnified: a bot that walks through
/// the camera would otherwise have its pictures drawn anew at each size, larger than the screen.
constexpr float kFinestWorldCanvas = 8.0F;

Mat4 ScreenToClip(float depth) {
    const Vec2 half = Canvas::FromScreen(Screen::Size());
    return Mat4::Compose({0.0F, 0.0F, depth}, {}, {1.0F / half.x, 1.0F / half.y, 1.0F});
}

std::vector<const Canvas*> SeenIn(const View& view, CanvasSpace space,
                                  const std::vector<Ref<Canvas>>& canvases) {
    std::vector<const Canvas*> seen;
    for (const Ref<Canvas>& canvas : canvases) {
        if (!canvas || canvas->GetSettings().space != space || !canvas->IsShown()) {
            continue;
        }
        const Ref<Camera>& camera = canvas->GetCamera();
        if (camera ? camera->CurrentView().viewProjection == view.viewProjection
                   : view.layers.Contains(canvas->Object().GetLayer())) {
            seen.push_back(canvas.Get());
        }
    }
    return seen;
}

}  // namespace

void CanvasRenderer::DrawBackdrops(Gpu& gpu, const View& view,
                                   const std::vector<Ref<Canvas>>& canvases) {
    // The camera draws on afterwards, and a sprite that renders its picture changes the light.
    const PropertyBlock globals = gpu.Globals();
    for (const Canvas* canvas : SeenIn(view, CanvasSpace::Backdrop, canvases)) {
        Paint(*canvas, Canvas::PixelsPerUnit(), _list);
    }
    Flush(gpu, _list, ScreenToClip(kBackdropDepth), true);
    gpu.Globals() = globals;
    gpu.SetViewProjection(view.viewProjection);
}

void CanvasRenderer::DrawWorldCanvases(Gpu& gpu, const View& view,
                                       const std::vector<Ref<Canvas>>& canvases) {
    std::vector<const Canvas*> inWorld = SeenIn(view, CanvasSpace::World, canvases);
    std::ranges::stable_sort(inWorld, {}, [&](const Canvas* canvas) {
        return std::pair(canvas->GetSettings().sortOrder,
                         -view.DepthOf(canvas->Object().Position()));
    });
    for (const Canvas* canvas : inWorld) {
        DrawInWorld(gpu, view, *canvas);
    }
    gpu.SetViewProjection(view.viewProjection);
}

void CanvasRenderer::PaintOverlayAhead(Gpu& gpu, std::span<const Ref<Canvas>> canvases) {
    PaintOverlay(gpu, canvases);
    _isOverlayPainted = true;
}

void CanvasRenderer::DrawOverlay(Gpu& gpu, std::span<const Ref<Canvas>> canvases) {
    if (!std::exchange(_isOverlayPainted, false)) {
        PaintOverlay(gpu, canvases);
    }
    Flush(gpu, _overlay, ScreenToClip(0.0F), false);
    _atlas.TrimIfLarge();
}

void CanvasRenderer::PaintOverlay(Gpu& gpu, std::span<const Ref<Canvas>> canvases) {
    _overlay.Clear();
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas && canvas->GetSettings().space == CanvasSpace::Screen && canvas->IsShown()) {
            Paint(*canvas, Canvas::PixelsPerUnit(), _overlay);
        }
    }
    _atlas.SendNew(gpu);
}

void CanvasRenderer::DrawInWorld(Gpu& gpu, const View& view, const Canvas& canvas) {
    const SceneObject& object = canvas.Object();
    const float depth = view.DepthOf(object.Position());
    const float pixelsPerUnit =
        std::abs(object.WorldScale().y) * view.pixelSize.y / view.SizeAt(depth).y;
    if (depth <= 0.0F || !(pixelsPerUnit > 0.0F)) {
        return;
    }
    const float steps = std::ceil(std::log2(pixelsPerUnit) * kWorldStepsPerDoubling);
    const float finest = kFinestWorldCanvas * Canvas::PixelsPerUnit();
    Paint(canvas, std::min(std::exp2(steps / kWorldStepsPerDoubling), finest), _list);
    Flush(gpu, _list, view.viewProjection * object.WorldMatrix(),
          !canvas.GetSettings().showsThroughWalls);
}

// A sprite may render its picture when it is first painted, which takes the target away.
void CanvasRenderer::Paint(const Canvas& canvas, float pixelsPerUnit, DrawList& list) {
    GLint framebuffer = 0;
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    Painter(_atlas, list, pixelsPerUnit).PaintCanvas(canvas);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

void CanvasRenderer::Flush(Gpu& gpu, DrawList& list, const Mat4& toClip, bool depthTest) {
    if (list.runs.empty()) {
        return;
    }
    Upload(gpu, list);
    _material->State().depthTest = depthTest;
    gpu.SetViewProjection(toClip);
    gpu.Prepare({.material = _material.get()});
    GLint first = 0;
    for (const DrawList::Run& run : list.runs) {
        // The shader's only sampler reads the first texture unit.
        gpu.BindTexture(0, *run.texture);
        glDrawArrays(GL_TRIANGLES, first, run.vertexCount);
        gpu.NoteDraw(VertexLayout::Canvas);
        first += run.vertexCount;
    }
    glBindVertexArray(0);
    list.Clear();
}

void CanvasRenderer::Upload(const Gpu& gpu, const DrawList& list) {
    if (!_vertexArray) {
        _material = Material::Create("sprite");
        _vertexArray = GlObject(gpu, GlObject::Kind::VertexArray);
        _vertexBuffer = GlObject(gpu, GlObject::Kind::Buffer);
    }
    using Vertex = DrawList::Vertex;
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    SetUpVertexAttributes(VertexLayout::Canvas);
}

}  // namespace overcoat::ui
