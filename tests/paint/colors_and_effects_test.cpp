/*
 * Checks the colour sets that teams are dealt, the pools that lend out floor splashes, and two
 * animators that play flip-books. The colour and flip-book tests build just the objects they need
 * on a bare scene, while the splash test opens a real arena to reach its splash controller. RunFor
 * moves time on, so the expectations describe the state at a known moment after a request or a
 * Play.
 */
#include <gmock/gmock.h>

#include <set>

#include "paint/colors/color_container.h"
#include "paint/effects/frame_mesh_animator.h"
#include "paint/effects/mesh_animator.h"
#include "paint/paint_fixture.h"
#include "paint/splashes/floor_splash_animator.h"
#include "paint/splashes/splash_cotroller.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"
#include "platform/render/mesh/mesh.h"

namespace overcoat {
namespace {

using Colors = RuntimeFixture;
using FlipBooks = RuntimeFixture;
using Splashes = PaintFixture;

TEST_F(Colors, AShuffleDealsEachSetOnceAndKeepsGreenBackUnlessAsked) {
    ColorContainer& colors = BuildColorContainer(Scene::Create("Root"));
    EXPECT_EQ(colors.GetPaintColor(Team::Team2), Color::Hex(0x2E7BFF));
    for (const bool includeGreen : {false, true}) {
        std::set<PerTeam<Team>> deals;
        // Four sets can be dealt in 4! = 24 ways, or 3! = 6 when the last team keeps Team4. If the
        // deals are equally likely, 400 shuffles miss one of the 24 about once in a million runs.
        for (int i = 0; i < 400; ++i) {
            colors.RanndomizeColors(includeGreen);
            PerTeam<Team> deal{};
            std::ranges::transform(kTeams, deal.begin(),
                                   [&](Team team) { return colors.GetRandomizedTeam(team); });
            ASSERT_TRUE(std::ranges::is_permutation(deal, kTeams));
            ASSERT_TRUE(includeGreen || deal.back() == Team::Team4);
            // The entry in deal is already a dealt set, so true looks it up directly, while the
            // call without the flag goes through the current deal.
            ASSERT_EQ(colors.GetGunColor(Team::Team1), colors.GetGunColor(deal[0], true));
            deals.insert(deal);
        }
        EXPECT_EQ(deals.size(), includeGreen ? 24U : 6U);
    }
}

TEST_F(Colors, NeutralHasNone) {
    const ColorContainer& colors = BuildColorContainer(Scene::Create("Root"));
    EXPECT_THROW(colors.GetTowerColor(Team::Neutral), std::out_of_range);
    EXPECT_THAT(
        [&] { colors.GetSplashColor(Team::Neutral, true); },
        testing::ThrowsMessage<std::out_of_range>(testing::StrEq("no color index:4Neutral")));
}

TEST_F(Splashes, PoolsWearTheirTeamsSetGrowByTenAndTakeTheirSplashesBack) {
    Open();
    ColorContainer::Instance()->RanndomizeColors(true);
    const auto hopping = [] {
        // Idle blobs stay in the scene disabled, so dropping them leaves the splashes in flight.
        auto all = Scene::FindAll<FloorSplashAnimator>();
        std::erase_if(all, [](const FloorSplashAnimator* blob) { return !blob->IsEnabled(); });
        return all;
    };
    const int objects = Scene::ObjectCount();
    // The first round makes the pool grow once by ten. The second must find the blobs returned, or
    // the object count would rise again. The bazooka request must add neither objects nor floor
    // blobs.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 21; ++i) {
            arena->paint.splashCotroller->GetFloorSplashPool(Team::Team2).RequestSplash(kFloor);
        }
        arena->paint.splashCotroller->RequestBazookaProjectileExplosion(kFloor, Team::Team1);
        RunFor(0.15F);
        ASSERT_EQ(hopping().size(), 21U);
        const SceneObject& blob = hopping().front()->Object();
        EXPECT_GT(blob.Position().y, kFloor.y + 1.0F);
        EXPECT_EQ(blob.Get<MeshRenderer>().Properties().GetColor("_Color"),
                  ColorContainer::Instance()->GetSplashColor(Team::Team2).color);
        RunFor(1.0F);
        EXPECT_TRUE(hopping().empty());
        EXPECT_EQ(Scene::ObjectCount(), objects + 10);
    }
}

TEST_F(FlipBooks, MeshesRunThroughTheirFramesThenStopOrLoop) {
    const FramedMesh frames{Mesh::Create(), Mesh::Create(), Mesh::Create(), Mesh::Create()};
    for (const bool loop : {false, true}) {
        SceneObject& object = Scene::Create("Flip-book");
        const MeshPtr built = Mesh::Create();
        const auto& renderer = object.Add<MeshRenderer>(built, Material::Shared("paint"));
        MeshAnimator::Settings settings;
        settings.duration = 1.0F;
        settings.loop = loop;
        auto& animator = object.Add<MeshAnimator>(settings, frames);
        animator.Play();
        EXPECT_EQ(renderer.GetMesh(), built);
        // Four frames share one second, 0.25 s each. At 0.2 s the built mesh still stands, at 0.6
        // s the index is 0.6 / 0.25 = 2, and at 1.1 s the run has ended or wrapped round to the
        // first frame.
        RunFor(0.2F);
        EXPECT_EQ(renderer.GetMesh(), built);
        RunFor(0.4F);
        EXPECT_EQ(renderer.GetMesh(), frames[2]);
        RunFor(0.5F);
        EXPECT_EQ(renderer.IsEnabled(), loop);
        EXPECT_EQ(renderer.GetMesh(), loop ? frames.front() : frames.back());
        animator.Play();
        EXPECT_EQ(renderer.GetMesh(), frames.front());
    }
}

TEST_F(FlipBooks, ChildrenShowOneAtATime) {
    SceneObject& book = Scene::Create("Flip-book");
    for (int i = 0; i < 3; ++i) {
        book.AddChild("Frame").SetActive(false);
    }
    const auto shown = [&] {
        return std::array{book.Child(0).IsActive(), book.Child(1).IsActive(),
                          book.Child(2).IsActive()};
    };
    // The children start hidden, so Play has to show the first one itself. Without a loop the run
    // ends with none shown.
    book.Add<FrameMeshAnimator>(FrameMeshAnimator::Settings{.speed = 10.0F, .isLoop = false})
        .Play();
    EXPECT_EQ(shown(), (std::array{true, false, false}));
    RunFor(0.15F);
    EXPECT_EQ(shown(), (std::array{false, false, true}));
    RunFor(0.1F);
    EXPECT_EQ(shown(), (std::array{false, false, false}));
}

}  // namespace
}  // namespace overcoat
