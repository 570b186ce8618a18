#include "platform/ui/ui_system.h"

#include <algorithm>
#include <utility>

#include "platform/core/runtime.h"
#include "platform/device/screen.h"
#include "platform/render/graphics.h"
#include "platform/ui/canvas.h"

namespace overcoat::ui {

UiSystem::UiSystem() {
    Runtime::OnPhase(FramePhase::Pointers, [this] {
        FollowScreenSize();
        _pointers.Route();
    });
    Graphics::AfterOpaque().Add(*this, [this](Gpu& gpu, const View& view) {
        _renderer.DrawBackdrops(gpu, view, _canvases);
    });
    Graphics::AfterTransparent().Add(*this, [this](Gpu& gpu, const View& view) {
        _renderer.DrawWorldCanvases(gpu, view, _canvases);
    });
    Graphics::Overlay().Add(*this, [this](Gpu& gpu) {
        FollowScreenSize();
        _renderer.DrawOverlay(gpu, _canvases);
    });
}

void UiSystem::Add(Canvas& canvas) {
    std::erase_if(_canvases, [](const Ref<Canvas>& other) { return !other; });
    const auto orderOf = [](const Ref<Canvas>& other) { return other->GetSettings().sortOrder; };
    _canvases.insert(std::ranges::upper_bound(_canvases, orderOf(canvas), {}, orderOf), canvas);
}

void UiSystem::FollowScreenSize() {
    if (std::exchange(_screenSize, Screen::Size()) == Screen::Size()) {
        return;
    }
    for (const Ref<Canvas>& canvas : _canvases) {
        if (canvas) {
            canvas->FitScreen();
        }
    }
}

}  // namespace overcoat::ui
