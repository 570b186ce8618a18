/*
 * Builds each match arena from its content file and checks what play relies on: floors that can be
 * reached and left, points on the navigation mesh, barriers all round and sea wherever there is no
 * land. The fixture holds the built level and the plan read from the same file, so that tests can
 * compare the two. Later tests build a second arena step by step beside the first and expect the
 * same parts and the same floor grids. The last one edits an arena file and expects each mistake
 * to be refused with its reason.
 */
#include "scenes/arena/arenas.h"

#include <gmock/gmock.h>

#include "characters/bot/move_point.h"
#include "match/arena/base_point.h"
#include "match/arena/level_present_point.h"
#include "match/arena/tower_teleport_point.h"
#include "match/cameras/camera_viewport.h"
#include "paint/surfaces/floor_probes.h"
#include "paint/surfaces/platform_zones.h"
#include "platform/content/content.h"
#include "platform/physics/physics.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/mesh/curves.h"
#include "platform/render/mesh/mesh.h"
#include "playtest/bare_arena.h"
#include "scenes/arena/plan/arena_rules.h"
#include "support/content_mistakes.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

constexpr int kArenaCount = 7;  // With the tutorial's.

class RealArena : public RuntimeFixture, public testing::WithParamInterface<int> {
protected:
    // A path that ends short of its goal is not complete, and so does not count.
    static bool Reaches(Vec3 from, Vec3 to) { return Navigation::FindPath(from, to).complete; }

    /// Where a character could stand, on a grid over the whole arena.
    std::vector<Vec3> OpenFloor() const {
        std::vector<Vec3> places;
        // Steps of 2 from -80 to 80 try 81 by 81 places.
        for (float x = -80.0F; x <= 80.0F; x += 2.0F) {
            for (float z = -80.0F; z <= 80.0F; z += 2.0F) {
                // The ray starts at height 30 and is 30 long, so it finds floors down to height 0.
                // The plan must agree that there is a floor, or the place is dropped.
                const auto hit = Physics::Raycast({x, 30.0F, z}, Vec3::Down(), 30.0F, kFloors);
                if (hit && plan.IsFloor({x, z}) && HasRoom(hit->point)) {
                    places.push_back(hit->point);
                }
            }
        }
        return places;
    }

    bool HasRoom(Vec3 feet) const {
        const auto isNear = [&](const ArenaPlan::Marker& marker) {
            return Distance(marker.place, MapPlace(feet)) < 6.0F;
        };
        return std::ranges::none_of(plan.towers, isNear) &&
               std::ranges::none_of(plan.turrets, isNear) &&
               Physics::OverlapSphere(feet + Vec3::Up() * 2.2F, 2.0F, kWalls, 1).empty();
    }

    const LayerMask kFloors = LayerMask::Named({"PaintablePlatform"});
    const LayerMask kWalls = LayerMask::Named({"PaintableEnvironment", "Barrier"});
    // Members are set up in this order, and level refers into arena, so arena has to come first.
    const playtest::BareArena arena{GetParam()};
    const Level& level = *arena.level;
    // The index file lists the arenas' names, and the test's parameter picks one by its position
    // there.
    const ArenaPlan plan = ReadArenaPlan(Content::Load("arenas/" +
                                                       Content::Load("arenas/index.json")
                                                           .Items()
                                                           .at(static_cast<std::size_t>(GetParam()))
                                                           .As<std::string>() +
                                                       ".json"));
};

TEST_P(RealArena, BotsCanReachEveryFloorAndGetBack) {
    const Vec3 spawn = level.SpawnPoints().at(0)->Position();
    const std::vector<Vec3> places = OpenFloor();
    // Keeps the loop below from passing on an empty or nearly empty list.
    EXPECT_GT(places.size(), 1000U);
    for (const Vec3 place : places) {
        const auto onMesh = Navigation::SamplePosition(place, 2.4F);
        // Paths are asked for in both directions, so a floor that can be entered but not left
        // fails too.
        ASSERT_TRUE(onMesh && Reaches(spawn, *onMesh) && Reaches(*onMesh, spawn))
            << place.x << ", " << place.z;
    }
}

TEST_P(RealArena, PointsLieOnTheNavigationMesh) {
    std::vector<Vec3> points;
    for (const Ref<PlayerPoint>& spawn : level.SpawnPoints()) {
        // Tests the spawn itself and the places 8 to its left and right, so the mesh must reach
        // that far to both sides.
        for (const float aside : {-8.0F, 0.0F, 8.0F}) {
            points.push_back(spawn->Position() + spawn->Right() * aside);
        }
    }
    for (const Ref<MovePoint>& roam : level.MovePoints()) {
        points.push_back(roam->Position());
    }
    for (const auto& [team, teleports] : level.TeleportPoints()) {
        for (const Ref<TowerTeleportPoint>& teleport : teleports) {
            points.push_back(teleport->Position());
        }
    }
    for (const Vec3 point : points) {
        EXPECT_TRUE(Navigation::SamplePosition(point, 1.0F)) << point.x << ", " << point.z;
    }
}

TEST_P(RealArena, HelpersCanArriveUnseenAtEveryTower) {
    for (const Ref<BasePoint>& tower : level.TowerPoints()) {
        arena.WatchFrom(tower->Position());
        // One point out of view is enough, but it must belong to the tower's own team. The camera
        // is first set to watch from that tower.
        EXPECT_TRUE(std::ranges::any_of(level.TeleportPoints().at(tower->GetTeam()),
                                        [](const Ref<TowerTeleportPoint>& point) {
                                            return !CameraViewport::Main()->IsPointInViewport(
                                                point->Position());
                                        }))
            << NameOf(tower->GetTeam());
    }
}

TEST_P(RealArena, NobodyCanFallOff) {
    const LayerMask barrier = LayerMask::Named({"Barrier"});
    for (const Ref<MovePoint>& roam : level.MovePoints()) {
        // One ray every 5 degrees; the start at 0.3 keeps them off the exact directions of the
        // axes.
        for (float degrees = 0.3F; degrees < kFullTurn; degrees += 5.0F) {
            const Vec3 way = Quat::Euler(0.0F, degrees, 0.0F) * Vec3::Forward();
            const auto hit =
                Physics::Raycast(roam->Position() + Vec3::Up() * 3.0F, way, 200.0F, barrier);
            ASSERT_TRUE(hit);
            // Steps back 0.1 from the barrier and looks down: floor must still be there, so the
            // barrier stands no further out than the floor reaches.
            EXPECT_TRUE(Physics::Raycast(hit->point - way * 0.1F, Vec3::Down(), 20.0F, kFloors));
        }
    }
}

TEST_P(RealArena, TheSeaFillsExactlyWhatIsNotLand) {
    const auto areaOf = [](const std::vector<Outline>& outlines) {
        float area = 0.0F;
        for (const Outline& outline : outlines) {
            std::vector<Vec2> places;
            for (const Outline::Point& point : outline.Points()) {
                places.push_back(point.place);
            }
            // The area carries the sign of the outline's direction, so an outline that runs the
            // other way would be subtracted.
            area += shapes::SignedArea(places);
        }
        return area;
    };
    const std::vector<Vertex>& corners = level.GlassRenderer()->GetMesh()->Data().vertices;
    float sea = 0.0F;
    // Each three vertices in a row make one triangle, whose area is half the length of the cross
    // product of two sides.
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const Vec3 first = corners[i].position;
        sea += Cross(corners[i + 1].position - first, corners[i + 2].position - first).Length() / 2;
    }
    const float square = 4.0F * ArenaPlan::kReach * ArenaPlan::kReach;
    // Sea covers the whole square of side 2 * kReach except the islands, and the ponds are added
    // back because they hold water too.
    EXPECT_NEAR(sea, square - areaOf(plan.islands) + areaOf(plan.ponds), 2.0F);
}

TEST_P(RealArena, BuiltAPartAtATimeItIsTheSameAsBuiltAtOnce) {
    Level& ahead = BuildArena(Scene::Create("Ahead"), GetParam());
    int parts = 0;
    while (ahead.BuildNextStep()) {
        // The arena must stay off through all its steps, so that no half-built part is at work in
        // the scene.
        EXPECT_FALSE(ahead.Object().IsActive());
        ++parts;
    }
    EXPECT_GE(parts, 4);
    // Init comes after the last step and finishes the arena, which is then compared by its counts
    // with the one built at once.
    ahead.Init();
    EXPECT_EQ(ahead.Object().FindAllInChildren<Component>().size(),
              arena.level->Object().FindAllInChildren<Component>().size());
    EXPECT_EQ(ahead.PaintableObjects().size(), level.PaintableObjects().size());
    EXPECT_EQ(ahead.SpawnPoints().size(), level.SpawnPoints().size());
    EXPECT_EQ(ahead.PresentPoints().size(), level.PresentPoints().size());
    EXPECT_NE(ahead.GetNavMeshData(), nullptr);
}

/// The floors' grids of `arena`, in the order that they were built.
std::vector<std::vector<int>> GridsOf(const SceneObject& arena) {
    std::vector<std::vector<int>> grids;
    for (const PlatformZones* floor : arena.FindAllInChildren<PlatformZones>()) {
        grids.push_back(floor->Zones());
    }
    return grids;
}

TEST_P(RealArena, ItsFloorsProbedWhileOffHaveTheGridsThatProbingWhenOnGives) {
    Level& ahead = BuildArena(Scene::Create("Ahead"), GetParam());
    while (ahead.BuildNextStep()) {
    }
    // Probing also goes in small steps, and the arena has to remain off until all of its floors
    // have their grids.
    FloorProbes probes(ahead.Object());
    while (probes.ProbeNext()) {
        EXPECT_FALSE(ahead.Object().IsActive());
    }
    for (const PlatformZones* floor : ahead.Object().FindAllInChildren<PlatformZones>()) {
        EXPECT_TRUE(floor->IsPrepared());
    }
    // Both arenas stand in the same place, so only a kept grid can match.
    ahead.Init();
    const std::vector<std::vector<int>> grids = GridsOf(level.Object());
    EXPECT_EQ(GridsOf(ahead.Object()), grids);
    // At least one grid must hold a -1, so that the comparison also covers cells of that kind.
    EXPECT_TRUE(std::ranges::any_of(
        grids, [](const std::vector<int>& grid) { return std::ranges::count(grid, -1) > 0; }));
}

TEST_P(RealArena, ItsFloorsLeftUnprobedWhileOffProbeWhenItIsSwitchedOn) {
    Level& ahead = BuildArena(Scene::Create("Ahead"), GetParam());
    while (ahead.BuildNextStep()) {
    }
    FloorProbes probes(ahead.Object());
    // Probes just until the first floor is prepared, which leaves the others for the moment of
    // switching on.
    while (!ahead.Object().FindAllInChildren<PlatformZones>().front()->IsPrepared()) {
        probes.ProbeNext();
    }
    // The rows of a part of the next floor, which must be probed whole again.
    probes.ProbeNext();
    // The expected grids are read while the first arena is still on. It is then switched off, so
    // that the second one is alone in their shared place when it probes.
    const std::vector<std::vector<int>> grids = GridsOf(level.Object());
    arena.level->Object().SetActive(false);
    ahead.Init();
    // Probing by steps was never completed, so the remaining grids can only come from switching
    // the arena on.
    EXPECT_FALSE(probes.IsDone());
    EXPECT_EQ(GridsOf(ahead.Object()), grids);
}

// Range leaves out its end, so the tests run for 1 to 6 and skip index 0.
INSTANTIATE_TEST_SUITE_P(All, RealArena, testing::Range(1, kArenaCount));

using ArenaFile = RuntimeFixture;

TEST_F(ArenaFile, AMistakeIsRefusedWithItsReason) {
    // Each entry holds a text from the arena file, what replaces it, and words that the refusal
    // must contain. An empty replacement removes the text.
    const std::vector<ContentMistake> mistakes{
        {R"("charactersPerTeam": 3)", R"("charactersPerTeam": 5)", "3 teams of 3"},
        {R"({"at": [20, 105, -70], "lookAt": [0, 0, -6], "seconds": 0},)", "",
         "two or more points"},
        {R"("borders": ["lilac", "mint"])", R"("borders": [])", "must have a colour"},
        {R"("spawns": [{"at": [59.5, 0]}])", R"("spawns": [{"at": [90, 0]}])", "stand on a floor"},
        {R"("spawns": [{"at": [59.5, 0]}])", R"("spawns": [{"at": [-20, 35]}])", "help distance"},
        {R"("towers": [{"at": [47, 0]}])", R"("towers": [])", "one tower"},
        {R"("teleports": [{"at": [19, 8], "mirror": true}, {"at": [31, 25], "mirror": true}],)", "",
         "some teleports"},
        {R"("foot": [11, 19.05])", R"("foot": [7, 12.1])", "less steep"},
        {R"("to": [17, 0])", R"("to": [5, 0])", "down to a floor"},
        {R"({"at": [20, 0]})", R"({"at": [44, 10]})", "more than 15"},
        {R"("model": "duck")", R"("model": "goose")", "name a model"},
        {R"("height": 3.6)", R"("hight": 3.6)", "hight"},
    };
    ExpectMistakesRefused("arenas/trefoil.json", mistakes, [](const ContentNode& file) {
        // Reading and both checks run in turn on every edited file, since a mistake may show up in
        // any of them, such as a misspelt key or a spawn off the floor.
        const ArenaPlan plan = ReadArenaPlan(file);
        CheckArena(plan, file);
        CheckMatchArena(plan, file, {.helpDistance = 18.0F, .deathPaintDistance = 160.0F});
    });
}

}  // namespace
}  // namespace overcoat
