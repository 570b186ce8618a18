/*
 * Sets up a scene with cameras, paint services and one arena, then opens the arena for paint. The
 * constructor starts the services before it calls Show, which hands them the arena's surfaces,
 * teams and water textures. Paint lands through Pour, which Wander calls for each of its moving
 * painters, and the teams' shares gather in the reports through a callback.
 */
#include "playtest/bare_arena.h"

#include "foundation/objects/cache_controller.h"
#include "match/cameras/camera_follow.h"
#include "paint/colors/water.h"
#include "paint/paintable_controller.h"
#include "paint/splashes/splash_cotroller.h"
#include "paint/surfaces/paintable_object.h"
#include "platform/content/content.h"
#include "platform/physics/physics.h"
#include "platform/render/components/camera.h"
#include "scenes/arena/arenas.h"

namespace overcoat::playtest {

BareArena::BareArena(int index) {
    Scene::Build([&] {
        SceneObject& root = Scene::Create("Bare arena");
        // The cameras come before the paint services, which take the level camera.
        cameras = BuildLevelCameras(root);
        paint = BuildPaintServices(root, *cameras.levelCamera);
        level = BuildArena(root, index);
    });
    // The callback holds `this`, so the object must stay at its address; that is one reason it
    // cannot be copied.
    paint.paintableController->Init(
        [this](const PerTeam<float>& shares) { reports.push_back(shares); });
    paint.splashCotroller->Init();
    cameras.levelCamera->SetEnabled(true);
    Show();
}

void BareArena::Show() {
    level->Init();
    level->ActivateLevel({});
    for (const Ref<PaintableObject>& surface : level->PaintableObjects()) {
        paint.paintableController->SetPaintablesCustomColor(level->BorderColor());
        paint.paintableController->AddPaintale(*surface);
    }
    paint.paintableController->SetTeams(level->SpawnPoints());
    paint.paintableController->EnablePainting();
    paint.water->SetGlassRenderer(level->GlassRenderer());
    paint.water->SetShadow(level->ShadowTexture(), level->ShadowTiling());
    Navigation::SetData(level->GetNavMeshData());
}

void BareArena::Hide() {
    // The lambda captures its own copy of the level's reference and does not depend on `this`.
    level->DeactivateLevel([arena = level] { arena->Object().SetActive(false); });
    paint.paintableController->DisablePaintables();
}

void BareArena::WatchFrom(Vec3 player) const {
    const auto follow = Content::Load("tuning/cameras.json").Read<CameraFollow::Settings>("follow");
    cameras.follow->Object().SetPosition(player + follow.minOffset);
    cameras.follow->Object().SetRotation(follow.defaultRotation);
}

// The ray falls from height 30 to height 0 and ignores the height of `place`. Where it meets no
// paintable surface, nothing is poured.
void BareArena::Pour(Team team, Vec3 place, float radius) {
    constexpr float kHeight = 30.0F;
    const auto hit =
        Physics::Raycast({place.x, kHeight, place.z}, Vec3::Down(), kHeight,
                         LayerMask::Named({"PaintablePlatform", "PaintableEnvironment"}));
    if (hit) {
        CacheController::GetPaintedObject(hit->collider->Object())
            ->DrawByPistol(team, hit->point, hit->point, radius);
    }
}

void BareArena::Wander(int count, Vec3 center, float reach) {
    constexpr float kStep = 1.1F;
    constexpr float kMostTurn = 24.0F;
    constexpr float kRadius = 2.5F;
    // Resizing keeps the painters already there, so repeated calls continue their trails; a
    // smaller count drops the last ones.
    _painters.resize(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < _painters.size(); ++i) {
        Painter& painter = _painters[i];
        // A place of zero marks a painter who has not started. One who strayed beyond reach starts
        // again at a random place with a new heading.
        if (painter.place == Vec3{} || Distance(painter.place, center) > reach) {
            const Vec2 start = _random.InsideUnitCircle() * reach;
            painter = {center + Vec3{start.x, 0.0F, start.y}, _random.Range(0.0F, kFullTurn)};
        }
        painter.heading += _random.Range(-kMostTurn, kMostTurn);
        // Reach is tested before this step, so a drop can land slightly outside: with a reach of
        // 10, a painter at 9.5 may pour at 10.6.
        painter.place += Quat::Euler(0.0F, painter.heading, 0.0F) * Vec3::Forward() * kStep;
        // Teams are dealt out in turn by index, so they wrap round when there are more painters
        // than teams.
        Pour(kTeams[i % kTeamCount], painter.place, kRadius);
    }
}

}  // namespace overcoat::playtest
