#include "platform/render/graphics.h"

#include <cstdint>
#include <stdexcept>

#include "platform/core/runtime.h"
#include "platform/device/screen.h"
#include "platform/render/pipeline/frame_pipeline.h"

namespace overcoat {
namespace {

FramePipeline& Pipeline() {
    return Runtime::Service<FramePipeline>();
}

}  // namespace

void Graphics::Open(const DisplaySettings& settings) {
    Pipeline().Open(settings);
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

Event<const WindowShape&>& Graphics::ShapeChanged() {
    return Pipeline().shapeChanged;
}

void Graphics::SkipFrames(bool skip) {
    Pipeline().skipsFrames = skip;
}

Bitmap Graphics::ReadFrame() {
    if (!IsOpen()) {
        throw std::logic_error("There is no frame to read without a display");
    }
    Pipeline().DrawFrame();
    Bitmap frame = Gpu::ReadPixels(0, Screen::Width(), Screen::Height());
    for (std::size_t alpha = Bitmap::kChannels - 1; alpha < frame.pixels.size();
         alpha += Bitmap::kChannels) {
        frame.pixels[alpha] = UINT8_MAX;
    }
    return frame;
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

Event<Gpu&>& Graphics::Overlay() {
    return Pipeline().overlay;
}

}  // namespace overcoat
