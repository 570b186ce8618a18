/*
 * Ties the canvases to the frame: the constructor hooks sizing, pointer routing and drawing into
 * it, and the hooks work on the lists that `Add` fills. Canvases are inserted by sort order, so a
 * place in `_canvases` tells what lies behind what. The overlay is drawn from the frontmost
 * covered canvas on, while backdrops and world canvases get the full list.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <utility>

#include "platform/core/runtime.h"
#include "platform/device/screen.h"
#include "platform/render/graphics.h"
#include "platform/ui/canvas.h"
#include "platform/ui/cover.h"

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
    Graphics::BeforeCameras().Add(*this, [this](Gpu& gpu) {
        FollowScreenSize();
        _renderer.PaintOverlayAhead(gpu, ShownCanvases());
    });
    Graphics::Overlay().Add(*this, [this](Gpu& gpu) {
        FollowScreenSize();
        _renderer.DrawOverlay(gpu, ShownCanvases());
    });
    // A `Ref` instead of `this` lets the callback answer false once the system is gone.
    Graphics::SetWindowCovered([system = Ref<UiSystem>(*this)] {
        return system && system->FrontmostCovered().has_value();
    });
}

void UiSystem::Add(Canvas& canvas) {
    // Destroyed canvases must go first, as `orderOf` reads the settings of the entries it meets.
    std::erase_if(_canvases, [](const Ref<Canvas>& other) { return !other; });
    const auto orderOf = [](const Ref<Canvas>& other) { return other->GetSettings().sortOrder; };
    // Among equal orders the newcomer goes last, so in front: adding 5 to 0, 5, 8 puts it at place
    // 2.
    _canvases.insert(std::ranges::upper_bound(_canvases, orderOf(canvas), {}, orderOf), canvas);
}

void UiSystem::Add(Cover& cover) {
    std::erase_if(_covers, [](const Ref<Cover>& other) { return !other; });
    _covers.emplace_back(cover);
}

std::optional<std::size_t> UiSystem::FrontmostCovered() const {
    std::optional<std::size_t> frontmost;
    for (const Ref<Cover>& cover : _covers) {
        const Canvas* covered = cover ? cover->CoveredCanvas() : nullptr;
        const auto place = std::ranges::find(_canvases, covered, &Ref<Canvas>::Get);
        // Without the null check, a cover that has no canvas could match the entry of a destroyed
        // one.
        if (covered != nullptr && place != _canvases.end()) {
            frontmost = std::max(frontmost.value_or(0), std::size_t(place - _canvases.begin()));
        }
    }
    return frontmost;
}

std::span<const Ref<Canvas>> UiSystem::ShownCanvases() const {
    return std::span(_canvases).subspan(FrontmostCovered().value_or(0));
}

void UiSystem::FollowScreenSize() {
    // `exchange` stores the new size and hands back the old, so the canvases are refitted only
    // after a change.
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
