/*
 * Checks who owns the floor, as kept in a grid of cells apart from the painted textures. The Grid
 * tests stamp circles and lines straight onto a floor of known size and count cells per team. The
 * Coverage tests paint through the surfaces of a real arena and read the shares that it reports
 * while time runs. They also follow a dying team, the search for the floor underfoot, and the
 * textures through quick changes between matches.
 */
#include <gmock/gmock.h>

#include "paint/masks/paintable_renderer.h"
#include "paint/paint_fixture.h"
#include "paint/paintable_controller.h"
#include "paint/surfaces/ground_detector.h"
#include "paint/surfaces/platform_zones.h"
#include "platform/physics/collider.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"
#include "platform/render/mesh/mesh.h"
#include "platform/render/mesh/shapes.h"
#include "platform/scene/layer.h"
#include "platform/scene/scene.h"

namespace overcoat {
namespace {

using testing::ElementsAre;

class Grid : public RuntimeFixture {
protected:
    /// A floor with its corner at the origin.
    static PlatformZones& Floor(Vec2 size) {
        SceneObject& floor = Scene::Create("Floor");
        // Moving the centre by half the size puts the corner at the origin, so a cell index is the
        // coordinate divided by the cell's side of about two units.
        floor.SetPosition({size.x / 2.0F, 0.0F, size.y / 2.0F});
        floor.Add<MeshRenderer>(Mesh::Create(shapes::Plane(size)), Material::Shared("scenery"));
        floor.Add<Collider>(BoxShape{{}, {size.x, 1.0F, size.y}});
        auto& zones = floor.Add<PlatformZones>();
        zones.Init();
        return zones;
    }
};

TEST_F(Grid, StampsSquaresThatFollowTheRadius) {
    PlatformZones& zones = Floor({40.0F, 40.0F});
    // The stamp is a square with an odd side: one cell up to radius 2, 3 by 3 up to 4, then 5 by
    // 5, which a radius of 7 still gets.
    for (const auto& [radius, cells] :
         {std::pair{1.0F, 1}, {2.0F, 1}, {2.5F, 9}, {4.0F, 9}, {4.5F, 25}, {7.0F, 25}}) {
        zones.Clear();
        zones.SetPaintedCircle(Team::Team2, 20.0F, 20.0F, radius);
        EXPECT_THAT(zones.CalculatePaint(), ElementsAre(0, cells, 0, 0)) << radius;
    }
    // A line paints a cell for each full two units of its length: 1.5 gives none, 5 gives 2 and 20
    // gives 10.
    for (const auto& [length, cells] : {std::pair{1.5F, 0}, {5.0F, 2}, {20.0F, 10}}) {
        zones.Clear();
        zones.SetPaintedLine(Team::Team4, 1.0F, 1.0F, 1.0F + length, 1.0F, 1.0F);
        EXPECT_THAT(zones.CalculatePaint(), ElementsAre(0, 0, 0, cells)) << length;
    }
}

TEST_F(Grid, PointsBeyondTheFloorFallIntoItsBorderCells) {
    PlatformZones& zones = Floor({21.0F, 10.0F});
    EXPECT_EQ(zones.GetArrayIndex(500.0F, 500.0F), (PlatformZones::Cell{9, 4}));
    // The centre is pulled into cell (0, 0). Of the 3 by 3 stamp around it, just the 2 by 2 cells
    // with indices 0 and 1 lie on the floor, hence 4.
    zones.SetPaintedCircle(Team::Team1, -9.0F, -9.0F, 4.0F);
    EXPECT_THAT(zones.CalculatePaint(), ElementsAre(4, 0, 0, 0));
    EXPECT_EQ(zones.CompareTeam(Team::Team1, -50.0F, 3.0F), PlatformZones::Owner::Own);
    EXPECT_EQ(zones.CompareTeam(Team::Team2, -50.0F, 3.0F), PlatformZones::Owner::Other);
    EXPECT_EQ(zones.CompareTeam(Team::Team1, 5.0F, 3.0F), PlatformZones::Owner::Nobody);
}

TEST_F(Grid, AFloorWithoutCellsTakesNoPaint) {
    // One side is shorter than a cell, so the grid has no cells at all, and both painting and
    // asking must cope with that.
    for (const Vec2 size : {Vec2{1.0F, 20.0F}, Vec2{20.0F, 1.0F}}) {
        PlatformZones& zones = Floor(size);
        zones.SetPaintedCircle(Team::Team1, 0.5F, 0.5F, 7.0F);
        EXPECT_THAT(zones.CalculatePaint(), ElementsAre(0, 0, 0, 0));
        EXPECT_FALSE(zones.CanSwimOnPoint(Team::Team1, 0.5F, 0.5F));
    }
}

TEST_F(Grid, WhateverStandsAboveACellMakesItAHoleUntilAStampFillsIt) {
    const auto block = [](const char* name, Vec3 at, const char* layer, ColliderKind kind) {
        SceneObject& object = Scene::Create(name);
        object.SetPosition(at);
        object.SetLayer(Layer::Named(layer));
        object.Add<Collider>(BoxShape{{}, Vec3::One()}, kind);
    };
    // Above the probes of cells (2, 2), (5, 5) and (7, 3).
    block("Bars", {4.0F, 3.0F, 4.0F}, "Barrier", ColliderKind::Solid);
    block("Sight", {10.0F, 3.0F, 10.0F}, "DetectBlock", ColliderKind::Solid);
    block("Sensor", {14.0F, 1.0F, 6.0F}, "CharacterSensor", ColliderKind::Trigger);
    // The blocks have to stand before this call, because the holes are expected as soon as the
    // grid is set up.
    PlatformZones& zones = Floor({20.0F, 20.0F});
    // The cells lie in one flat list with ten to each step of i, so cell (7, 3) is entry 73.
    const auto cell = [&](int i, int j) { return zones.Zones().at(i * 10 + j); };
    EXPECT_EQ(std::ranges::count(zones.Zones(), -1), 3);
    EXPECT_EQ(cell(2, 2), -1);
    EXPECT_EQ(cell(5, 5), -1);
    EXPECT_EQ(cell(7, 3), -1);

    // A radius of 1 fills a single cell, which then holds the team's number plus one: Team3 gives
    // 3 and Neutral gives 5. Neutral cells are left out of the count, yet they belong to someone
    // else for every team.
    zones.SetPaintedCircle(Team::Team3, 4.5F, 4.5F, 1.0F);
    zones.SetPaintedCircle(Team::Neutral, 10.5F, 10.5F, 1.0F);
    EXPECT_EQ(cell(2, 2), 3);
    EXPECT_EQ(cell(5, 5), 5);
    EXPECT_THAT(zones.CalculatePaint(), ElementsAre(0, 0, 1, 0));
    for (const Team team : kTeams) {
        EXPECT_EQ(zones.CompareTeam(team, 10.5F, 10.5F), PlatformZones::Owner::Other);
    }
    zones.Clear();
    // Clear does not bring back the two holes that were filled, so just the one at (7, 3) is left.
    EXPECT_EQ(std::ranges::count(zones.Zones(), -1), 1);
}

class Coverage : public PaintFixture {
protected:
    Coverage() { Open(); }

    /// Gives a team single cells in a row of its own.
    static void Give(Team team, int cells) {
        for (int cell = 0; cell < cells; ++cell) {
            // A radius of 1 stamps one cell and the step of two units leads to the next, so the
            // number of cells given is exact and the rows of two teams do not overlap.
            const Vec3 offset{2.0F * static_cast<float>(team), 0.0F,
                              2.0F * static_cast<float>(cell)};
            Ground().DrawByShotGun(team, kFloor + offset, 1.0F);
        }
    }

    PerTeam<float> NextReport() {
        // Older reports may describe paint from before the latest change, so they are thrown away
        // first. If none arrives within a second, at(0) throws and ends the test.
        arena->reports.clear();
        EXPECT_TRUE(RunUntil([&] { return !arena->reports.empty(); }, 1.0F));
        return arena->reports.at(0);
    }
};

TEST_F(Coverage, SharesCountTheLivingTeamsOnly) {
    Give(Team::Neutral, 3);
    Give(Team::Team4, 3);  // It does not play here.
    RunFor(1.0F);
    EXPECT_TRUE(arena->reports.empty());

    Give(Team::Team1, 2);
    Give(Team::Team2, 6);
    // Neutral and Team4 hold three cells each but do not count, so the shares are 2 / 8 and 6 / 8.
    EXPECT_THAT(NextReport(), ElementsAre(0.25F, 0.75F, 0.0F, 0.0F));
    arena->paint.paintableController->EnableWinHack(true);
    EXPECT_THAT(NextReport(), ElementsAre(0.75F, 0.25F, 0.0F, 0.0F));
    arena->paint.paintableController->EnableWinHack(false);

    arena->paint.paintableController->PaintDeadTeam(Team::Team2, kFloor);
    EXPECT_EQ(Ground().GetPlatformZones().CalculatePaint()[1], 0);
    // A dead team loses its cells, and what it paints afterwards no longer counts, so Team1's two
    // cells make up the whole.
    Give(Team::Team2, 6);
    EXPECT_THAT(NextReport(), ElementsAre(1.0F, 0.0F, 0.0F, 0.0F));
}

TEST_F(Coverage, APistolHitSpreadsToTheFloorBesideAWall) {
    const Spot wall = Aim({29.0F, 5.5F, 0.0F}, -Vec3::Right());
    wall.surface->DrawByMachineGun(Team::Team1, wall.point, 2.5F);
    // The machine gun marks the wall alone. The pistol at the same point also reaches the ground,
    // which is the difference under test.
    EXPECT_FALSE(Ground().CanSwimOnPoint(Team::Team1, wall.point));
    wall.surface->DrawByPistol(Team::Team1, wall.point, wall.point, 2.5F);
    EXPECT_TRUE(Ground().CanSwimOnPoint(Team::Team1, wall.point));
}

TEST_F(Coverage, AGroundDetectorFindsTheFloorRightBelow) {
    SceneObject& feet = Scene::Create("Feet");
    const auto& detector = feet.Add<GroundDetector>();
    const Spot deck = Aim({5.0F, 7.0F, 0.0F});
    feet.SetPosition(deck.point);
    EXPECT_EQ(detector.GetPaintablePlatform(), deck.surface);
    feet.SetPosition(kFloor);
    EXPECT_EQ(detector.GetPaintablePlatform(), &Ground());
    feet.SetPosition(kFloor + Vec3::Up() * 4.5F);
    EXPECT_EQ(detector.GetPaintablePlatform(), nullptr);
}

TEST_F(Coverage, AQuickNextMatchKeepsItsTexturesAndStartsClean) {
    const auto textured = [&] {
        return std::ranges::count_if(arena->level->PaintableObjects(), [](const auto& surface) {
            return surface->GetPaintableRenderer().HasTextures();
        });
    };
    const auto all = textured();
    Give(Team::Team1, 2);
    arena->Hide();
    // Textures go and come over several frames: one surface has lost its own right after Hide, and
    // one has its own right after Show.
    EXPECT_EQ(textured(), all - 1);
    arena->Show();
    EXPECT_EQ(textured(), 1);
    RunFor(1.0F);
    EXPECT_EQ(textured(), all);
    EXPECT_TRUE(arena->level->Object().IsActive());
    EXPECT_THAT(Ground().GetPlatformZones().CalculatePaint(), ElementsAre(0, 0, 0, 0));

    // The last call has to win. A Show still under way must not go on creating textures or leave
    // the level active after the second Hide.
    arena->Hide();
    arena->Show();
    arena->Hide();
    RunFor(1.0F);
    EXPECT_EQ(textured(), 0);
    EXPECT_FALSE(arena->level->Object().IsActive());
}

}  // namespace
}  // namespace overcoat
