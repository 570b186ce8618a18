/*
 * Works only during the level controller's search phase. The phase's first frame gathers the live
 * renderers on the camera's layers, that frame and the next ones upload them in batches, and the
 * shadows follow once. Leaving the phase drops what still waits, so the next search gathers
 * afresh.
 */
#include "match/lifecycle/arena_uploader.h"

#include "match/lifecycle/level_controller.h"
#include "platform/render/components/camera.h"
#include "platform/render/components/renderer.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene.h"

namespace overcoat {

namespace {

/// Some 0.1 ms each, and an arena has a few hundred.
constexpr std::size_t kRenderersPerFrame = 8;

}  // namespace

void ArenaUploader::OnFrame() {
    if (_links.levelController->CurrentPhase() != LevelController::Phase::Search) {
        _isGathered = false;
        _hasShadows = false;
        _waiting.clear();
        return;
    }
    if (!_isGathered) {
        _isGathered = true;
        const LayerMask seen = _links.levelCamera->GetSettings().layers;
        for (Renderer* renderer : Scene::FindAll<Renderer>()) {
            if (renderer->IsLive() && seen.Contains(renderer->Object().GetLayer())) {
                _waiting.emplace_back(*renderer);
            }
        }
    }
    UploadNext();
}

void ArenaUploader::UploadNext() {
    if (_waiting.empty()) {
        // The frame that empties the list does not get here, so the shadows have a frame of their
        // own.
        if (!_hasShadows) {
            _hasShadows = true;
            Graphics::DrawShadows(*_links.levelCamera);
        }
        return;
    }
    for (std::size_t count = 0; count < kRenderersPerFrame && !_waiting.empty(); ++count) {
        const Ref<Renderer> renderer = std::move(_waiting.back());
        _waiting.pop_back();
        // Asked again, since a renderer gathered some frames ago may no longer be live.
        if (renderer && renderer->IsLive()) {
            Graphics::Upload(*renderer, *_links.levelCamera);
        }
    }
}

}  // namespace overcoat
