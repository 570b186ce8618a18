/*
 * Builds an arena step by step, then shows and hides it while the textures of its surfaces are
 * made or destroyed one a frame. `Init` completes the building and collects the surfaces and
 * points that the other methods use. Showing and hiding share one queue of steps, and each
 * finishes what the other left in it before adding its own.
 */
#include "paint/level.h"

#include "characters/bot/move_point.h"
#include "foundation/math/custom_extentions.h"
#include "foundation/objects/cache_controller.h"
#include "match/arena/base_point.h"
#include "match/arena/tower_teleport_point.h"
#include "match/arena/turret_point.h"
#include "paint/surfaces/paintable_object.h"
#include "platform/math/random.h"
#include "platform/scene/scene.h"

namespace overcoat {

bool Level::BuildNextStep() {
    if (IsBuilt()) {
        return false;
    }
    const BuildStep& step = _builder[_builtSteps++];
    Scene::Build([this, &step] { step(Object(), _scenery); });
    return true;
}

void Level::Init() {
    if (_isInitialized) {
        return;
    }
    // Runs the steps still open, as the searches below find only objects that already exist.
    while (BuildNextStep()) {
    }
    CustomExtentions::FindObjects<PaintableObject>(&Object(), _paintableObjects);
    CustomExtentions::FindObjects<PlayerPoint>(&Object(), _spawnPoints);
    CustomExtentions::FindObjects<TurretPoint>(&Object(), _turretPoints);
    CustomExtentions::FindObjects<BasePoint>(&Object(), _towerPoints);
    CustomExtentions::FindObjects<MovePoint>(&Object(), _movePoints);
    SortTeleportPoints();

    Object().SetActive(true);
    for (const Ref<PaintableObject>& paintable : _paintableObjects) {
        paintable->Init();
    }
    _isInitialized = true;
}

void Level::ActivateLevel(Action onActivated) {
    // The end of a hiding that still runs switches the arena off.
    FinishTextureRoutine();
    Object().SetActive(true);
    for (const Ref<PaintableObject>& paintable : _paintableObjects) {
        paintable->CacheObject();
    }
    StartTextureRoutine(&PaintableObject::CreateTextures, std::move(onActivated));
}

void Level::DeactivateLevel(Action onDeactivated) {
    // Completes an activation that still runs, its callback included, so that no texture is
    // created after the destroying has begun.
    FinishTextureRoutine();
    CacheController::ClearPaintedObjects();
    CacheController::ClearPaintablePlatforms();
    StartTextureRoutine(&PaintableObject::DestroyTextures, std::move(onDeactivated));
}

Color Level::BorderColor() const {
    return Random::Pick(_settings.borderColors);
}

void Level::SortTeleportPoints() {
    std::vector<Ref<TowerTeleportPoint>> points;
    CustomExtentions::FindObjects<TowerTeleportPoint>(&Object(), points);
    for (const Ref<TowerTeleportPoint>& point : points) {
        _teleportPoints[point->GetTeam()].push_back(point);
    }
}

void Level::StartTextureRoutine(SurfaceStep step, Action onDone) {
    for (const Ref<PaintableObject>& paintable : _paintableObjects) {
        _textureSteps.emplace_back([paintable, step] { (*paintable.*step)(); });
    }
    // Queued behind the surfaces, so it runs last whether the routine or `FinishTextureRoutine`
    // empties the queue.
    _textureSteps.push_back(std::move(onDone));
    _textureRoutine = StartRoutine(RunTextureSteps());
}

void Level::FinishTextureRoutine() {
    // Stopped first, so that only the loop below takes steps from the queue.
    _textureRoutine.Stop();
    while (!_textureSteps.empty()) {
        RunNextTextureStep();
    }
}

Routine Level::RunTextureSteps() {
    // Three surfaces make four entries: three run with a wait after each, then the callback.
    // Without surfaces the callback needs no wait.
    while (_textureSteps.size() > 1) {
        RunNextTextureStep();
        co_await Wait::EndOfFrame();
    }
    RunNextTextureStep();
}

void Level::RunNextTextureStep() {
    // Taken out of the queue before it runs, so that a callback that queues new steps does not
    // find itself still in front.
    const Action step = std::move(_textureSteps.front());
    _textureSteps.pop_front();
    // The callback may be empty.
    if (step) {
        step();
    }
}

}  // namespace overcoat
