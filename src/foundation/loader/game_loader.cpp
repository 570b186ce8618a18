/*
 * Runs up to three clocks side by side and switches scene when the first one finishes. The loading
 * clock starts with the first frame; the other two join when the advert facade reports ready.
 * Holding the loader, or turning loading off, pauses them without resetting the time already
 * counted.
 */
#include "foundation/loader/game_loader.h"

#include <algorithm>
#include <utility>

#include "foundation/loader/shaders_loader.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "services/adverts/app_lovin_manager.h"

namespace overcoat {
namespace {

// Seconds after the advert facade is ready.
constexpr float kShadersDelay = 0.5F;
constexpr float kQZDelay = 2.0F;

/// Advances a clock and tells whether it has reached its end.
bool Tick(float& time, float duration) {
    // The clamp makes the exact comparison below valid, since a finished clock equals `duration`.
    time = std::min(time + Time::Delta(), duration);
    return time == duration;
}

}  // namespace

GameLoader::GameLoader(const Settings& settings, Links links)
    : _settings(settings), _links(std::move(links)) {}

void GameLoader::InitializationComplete() {
    _isLoadShaders = true;
    _isLoadQZ = true;
}

void GameLoader::LoadComplete() {
    // Cleared so that later frames do not request the scene again.
    _isLoading = false;
    Scene::Load(kGameplayScene);
}

void GameLoader::LoadShadersAfterDelay() {
    _isLoadShaders = false;
    _links.shadersLoader->LoadShaders(nullptr);
}

void GameLoader::LoadQZAfterDelay() {
    _links.qzObject->SetActive(true);
    _isLoadQZ = false;
}

void GameLoader::OnFirstFrame() {
    _isLoading = true;
    // The facade outlives this scene.
    AppLovinManager::Ad()->Initialize([loader = Ref<GameLoader>(this)] {
        if (loader) {
            loader->InitializationComplete();
        }
    });
}

void GameLoader::OnFrame() {
    // With one second of loading, a facade ready at 0.2 s brings the switch at about 0.7 s; ready
    // at 0.8 s, it changes nothing, as the loading clock ends first.
    if (_isLoading && !_isHeld &&
        (Tick(_loadingTime, _settings.loadingDuration) ||
         (_isLoadShaders && Tick(_loadShadersTime, kShadersDelay)) ||
         (_isLoadQZ && Tick(_loadQZTime, kQZDelay)))) {
        LoadComplete();
    }
}

}  // namespace overcoat
