/*
 * Turns a plan into five steps that run in order and hand their results on through shared
 * pointers. The first starts a job for the sea's shadow and builds the painted surfaces, the
 * second adds scenery, moving props and fences, and the third places the points and the sea, then
 * starts baking the navigation mesh. The last two wait for those jobs and move their results into
 * the level's scenery. The slow work thus overlaps with the building of scene objects.
 */
#include "scenes/arena/arena_builder.h"

#include <memory>

#include "characters/bot/move_point.h"
#include "match/arena/base_point.h"
#include "match/arena/level_present_point.h"
#include "match/arena/tower_teleport_point.h"
#include "match/arena/turret_point.h"
#include "platform/jobs/jobs.h"
#include "platform/render/components/mesh_renderer.h"
#include "scenes/arena/arena_props.h"
#include "scenes/arena/arena_scenery.h"
#include "scenes/arena/arena_surfaces.h"
#include "scenes/arena/arena_textures.h"
#include "scenes/arena/fence.h"
#include "scenes/arena/sea.h"

namespace overcoat {

namespace {

// The two area numbers keep the ways under fences apart from the jumps down in the navigation
// mesh.
constexpr int kUnderFenceArea = 3;
constexpr int kJumpDownArea = 4;
/// The room that a tower and a turret take from the navigation mesh.
constexpr NavObstacle kTower{.base = {}, .radius = 3.5F, .height = 10.0F};
constexpr NavObstacle kTurret{.base = {}, .radius = 1.6F, .height = 4.0F};

// Puts a child on the plan's floor at the marker's place, turned to its level facing. Callers may
// still change that pose, as those for towers and turrets do.
SceneObject& AddMarker(SceneObject& parent, std::string name, const ArenaPlan& plan,
                       const ArenaPlan::Marker& marker) {
    SceneObject& object = parent.AddChild(std::move(name), plan.FloorPoint(marker.place));
    object.SetForward(OnMap(marker.facing, 0.0F));
    return object;
}

void BuildPoints(SceneObject& parent, const ArenaPlan& plan) {
    for (const ArenaPlan::Marker& spawn : plan.spawns) {
        AddMarker(parent, "Spawn", plan, spawn)
            .Add<PlayerPoint>(spawn.team, plan.level.charactersPerTeam > 1);
    }
    for (const ArenaPlan::Marker& tower : plan.towers) {
        SceneObject& point = AddMarker(parent, "Tower point", plan, tower);
        point.SetForward(Vec3::Right());  // Every tower shows the camera the same side.
        point.Add<BasePoint>(tower.team);
    }
    for (const ArenaPlan::Marker& turret : plan.turrets) {
        SceneObject& point = AddMarker(parent, "Turret point", plan, turret);
        point.SetPosition(point.Position() + Vec3::Up() * TurretPoint::kHeightAboveFloor);
        point.Rotate({0.0F, kFullTurn / 4.0F, 0.0F});  // A turret faces its own -x.
        point.Add<TurretPoint>(turret.team, turret.radius);
    }
    for (const ArenaPlan::Marker& teleport : plan.teleports) {
        AddMarker(parent, "Teleport", plan, teleport)
            .Add<TowerTeleportPoint>(teleport.team, teleport.radius);
    }
    for (const ArenaPlan::Marker& roam : plan.roams) {
        AddMarker(parent, "Roam", plan, roam).Add<MovePoint>(roam.radius);
    }
}

std::vector<Ref<LevelPresentPoint>> BuildIntro(SceneObject& parent, const ArenaPlan& plan) {
    // Intro points are measured from the ground's height and not from the floor beneath them, so
    // `at` and `lookAt` are both offsets from that level.
    const Vec3 ground = Vec3::Up() * ArenaPlan::kGroundHeight;
    std::vector<Ref<LevelPresentPoint>> points;
    for (const ArenaPlan::IntroPoint& point : plan.intro) {
        SceneObject& object = parent.AddChild("Intro point", ground + point.at);
        object.LookAt(ground + point.lookAt);
        points.emplace_back(object.Add<LevelPresentPoint>(point.seconds));
    }
    return points;
}

NavMeshSource NavigationSource(const SceneObject& root, const ArenaPlan& plan) {
    NavMeshSource source;
    // Reads the colliders that exist at this moment, so a surface added later would be missing
    // from the mesh. The barrier counts too, although it is not drawn.
    source.AddColliders(root,
                        LayerMask::Named({"PaintablePlatform", "PaintableEnvironment", "Barrier"}));
    for (const ArenaPlan::Span& fence : plan.fences) {
        const ArenaPlan::Span way = WayUnder(fence);
        source.links.push_back(
            {plan.FloorPoint(way.from), plan.FloorPoint(way.to), kUnderFenceArea, true});
    }
    for (const ArenaPlan::Span& jump : plan.jumps) {
        source.links.push_back(
            {plan.FloorPoint(jump.from), plan.FloorPoint(jump.to), kJumpDownArea, false});
    }
    for (const ArenaPlan::Marker& tower : plan.towers) {
        // Just a tower's point is placed by these steps, so its room is reserved here by a fixed
        // radius and height.
        source.obstacles.push_back({plan.FloorPoint(tower.place), kTower.radius, kTower.height});
    }
    for (const ArenaPlan::Marker& turret : plan.turrets) {
        source.obstacles.push_back({plan.FloorPoint(turret.place), kTurret.radius, kTurret.height});
    }
    for (const ArenaPlan::Marker& spawn : plan.spawns) {
        source.seeds.push_back(plan.FloorPoint(spawn.place));
    }
    return source;
}

/// What jobs work out from the plan or from copies beside the frames, for a later step to take: the
/// sea's shadow takes 7 to 18 ms, and the navigation mesh 18 to 28. A job holds it weakly, so that
/// an arena that goes before its steps are done takes it along.
struct BackgroundWork {
    // `seaShadow` may be read once `seaShadowJob` is complete, and `navMesh` once `navMeshJob` is.
    // `navSource` must stay unchanged while the second job runs.
    SeaShadow seaShadow;
    JobHandle seaShadowJob;
    NavMeshSource navSource;
    NavMeshData navMesh;
    JobHandle navMeshJob;
};

}  // namespace

Level::Builder ArenaBuildSteps(const ArenaPlan& plan) {
    // A copy, because the steps and the shadow's job run after this function has returned, when
    // the caller's plan may be gone.
    const auto shared = std::make_shared<const ArenaPlan>(plan);
    // Made by the first step and used by the second.
    const auto meshes = std::make_shared<ArenaMeshes>();
    const auto background = std::make_shared<BackgroundWork>();
    // The steps own the work and the jobs get this weak pointer. A job that starts after the steps
    // are dropped finds nothing to lock and ends, while one already running keeps the work alive
    // until it is done.
    const std::weak_ptr<BackgroundWork> job = background;
    return {
        [shared, meshes, background, job](SceneObject& root, Level::Scenery&) {
            // Scheduled before the meshes are built, so that the picture can be drawn while this
            // step and the next ones run.
            background->seaShadowJob = Jobs::Schedule([shared, job] {
                if (const auto work = job.lock()) {
                    work->seaShadow = DrawSeaShadow(*shared);
                }
            });
            *meshes = ArenaMeshes::Build(*shared);
            BuildSurfaces(root, *meshes);
        },
        [shared, meshes](SceneObject& root, Level::Scenery&) {
            // The hull is moved out, so it cannot be used again. The other meshes are let go
            // below, since the surfaces were made from them in the step before.
            BuildScenery(root, *shared, std::move(meshes->hull));
            // Must follow BuildScenery, because it looks for the props below the "Scenery" object
            // added there.
            MoveProps(root);
            *meshes = {};
            for (const ArenaPlan::Span& fence : shared->fences) {
                BuildFence(root, *shared, fence);
            }
        },
        [shared, background, job](SceneObject& root, Level::Scenery& scenery) {
            SceneObject& points = root.AddChild("Points");
            BuildPoints(points, *shared);
            scenery.presentPoints = BuildIntro(points, *shared);
            scenery.glassRenderer = BuildCoastalSea(root, *shared);
            // Once the plan's parts are all built, since it finds the colliders of all of them.
            background->navSource = NavigationSource(root, *shared);
            // From here until the last step has completed the job, `navSource` belongs to the
            // bake.
            background->navMeshJob = Jobs::Schedule([job] {
                if (const auto work = job.lock()) {
                    work->navMesh = Navigation::Bake(work->navSource);
                }
            });
        },
        [background](SceneObject&, Level::Scenery& scenery) {
            // Waits if the picture is not finished; taking it earlier would race with the job.
            background->seaShadowJob.Complete();
            scenery.shadowTexture = std::move(background->seaShadow.texture);
            scenery.shadowTiling = background->seaShadow.tiling;
        },
        [background](SceneObject&, Level::Scenery& scenery) {
            background->navMeshJob.Complete();
            scenery.navMesh = std::move(background->navMesh);
            // The collected geometry served the bake alone, so its memory is freed now and not
            // when the steps go.
            background->navSource = {};
        },
    };
}

}  // namespace overcoat
