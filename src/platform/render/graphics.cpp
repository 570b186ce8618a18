/*
 * Gives the rest of the program static access to the one FramePipeline, which holds the state
 * behind these calls. Most methods pass straight through to it. Some first check for a device and
 * do nothing without one, while ReadFrame throws.
 */
#include "platform/render/graphics.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "platform/core/runtime.h"
#include "platform/device/screen.h"
#include "platform/render/components/camera.h"
#include "platform/render/components/renderer.h"
#include "platform/render/pipeline/frame_pipeline.h"
#include "platform/render/pipeline/registry.h"
#include "platform/render/pipeline/scene_pass.h"
#include "platform/render/pipeline/shadow_map.h"
#include "platform/render/pipeline/view.h"

namespace overcoat {
namespace {

// Looked up at each call, so this class keeps no pointer that could outlive the service.
FramePipeline& Pipeline() {
    return Runtime::Service<FramePipeline>();
}

}  // namespace

void Graphics::Open(const DisplaySettings& settings) {
    Pipeline().Open(settings);
}

void Graphics::WarmUpInBackground(DrawStateList states) {
    Pipeline().WarmUpInBackground(std::move(states));
}

bool Graphics::IsWarmingUpInBackground() {
    return Pipeline().IsWarmingUpInBackground();
}

Gpu* Graphics::Device() {
    return Pipeline().Device();
}

void Graphics::ToggleFullScreen() {
    Pipeline().ToggleFullScreen();
}

WindowShape Graphics::Shape() {
    return Pipeline().Shape();
}

// A reference to the pipeline's own event, as with the other events below, so handlers are added
// there directly.
Event<const WindowShape&>& Graphics::ShapeChanged() {
    return Pipeline().shapeChanged;
}

void Graphics::SkipFrames(bool skip) {
    Pipeline().skipsFrames = skip;
}

bool Graphics::IsFrameHidden() {
    // The check for a display comes first, so without one the pipeline is not asked whether it is
    // preparing.
    return IsOpen() && Pipeline().IsPreparing();
}

Bitmap Graphics::ReadFrame() {
    if (!IsOpen()) {
        throw std::logic_error("There is no frame to read without a display");
    }
    // Drawn anew, so the picture shows the scene as it is now and not as the last frame left it.
    Pipeline().DrawFrame();
    Bitmap frame = Gpu::ReadPixels(0, Screen::Width(), Screen::Height());
    // Starts at the last channel of the first pixel and steps a pixel at a time, replacing
    // whatever alpha the drawing left behind.
    for (std::size_t alpha = Bitmap::kChannels - 1; alpha < frame.pixels.size();
         alpha += Bitmap::kChannels) {
        frame.pixels[alpha] = UINT8_MAX;
    }
    return frame;
}

void Graphics::Upload(Renderer& renderer, const Camera& camera) {
    if (Gpu* gpu = Device()) {
        // Qualified because a plain Upload would find this class's own member and not the free
        // function.
        overcoat::Upload(*gpu, renderer, camera.CurrentView());
    }
}

void Graphics::PrepareNewCamerasHidden() {
    if (IsOpen()) {
        Pipeline().PrepareNewCameras();
    }
}

void Graphics::DrawShadows(Camera& camera) {
    Gpu* gpu = Device();
    if (gpu == nullptr) {
        return;
    }
    // Taken once, so that the choice of casters and the shadow map rest on the same view.
    const View view = camera.CurrentView();
    const Lighting lighting = Lighting::OfScene();
    // The casters in the order that a frame of the camera finds them.
    const std::vector<Renderer*> casters = Registry<Renderer>::Where([&](const Renderer& renderer) {
        return renderer.IsLive() && view.layers.Contains(renderer.Object().GetLayer()) &&
               lighting.sun.castsShadows && renderer.CastsShadow();
    });
    camera.Shadows().Update(*gpu, casters, view, lighting.toLight);
}

void Graphics::WarmUp(const Material& material, const RenderTexture* target) {
    if (IsOpen()) {
        Pipeline().WarmUp(material, target);
    }
}

Event<Gpu&, const View&>& Graphics::AfterOpaque() {
    return Pipeline().afterOpaque;
}

Event<Gpu&, const View&>& Graphics::AfterTransparent() {
    return Pipeline().afterTransparent;
}

Event<Gpu&>& Graphics::BeforeCameras() {
    return Pipeline().beforeCameras;
}

Event<>& Graphics::TexturePasses() {
    return Pipeline().texturePasses;
}

Event<Gpu&>& Graphics::Overlay() {
    return Pipeline().overlay;
}

void Graphics::SetWindowCovered(std::function<bool()> isCovered) {
    // Holds a single function, so a second call replaces the first, unlike the events above.
    Pipeline().isWindowCovered = std::move(isCovered);
}

}  // namespace overcoat
