/*
 * Bakes a navigation mesh from a walled yard and checks path queries and the agents that walk on
 * it. A test first adds its blocks, seeds, obstacles and links, then calls Install, which gathers
 * the colliders, bakes and makes the result current; agents are added after that. Most results are
 * read from where an agent stands after some time.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/nav_agent.h"
#include "support/blocks.h"
#include "support/near.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

constexpr Vec3 kWest{-20, 0, 0};
constexpr Vec3 kEast{20, 0, 0};

/// A yard of 60 by 60 with a wall along x = 0 that leaves a gap at its +Z end.
class NavigationTest : public RuntimeFixture {
protected:
    // The wall covers x from -3 to 3 and z from -30 to 20, which leaves a gap ten wide. The yard
    // and the source are set up before this body runs, although they are declared further down.
    NavigationTest() {
        AddMeshFloor(30, &yard);
        AddBlock({0, 4, -5}, {6, 8, 50}, {}, &yard);
    }

    // Whatever should shape the mesh must be in place before this call, as the colliders are read
    // here.
    void Install() {
        source.AddColliders(yard, LayerMask::All());
        Navigation::SetData(Navigation::Bake(source));
    }

    static NavAgent& AddAgent(Vec3 position, Vec3 destination) {
        SceneObject& object = Scene::Create("Agent");
        object.SetPosition(position);
        auto& agent = object.Add<NavAgent>(NavAgent::Settings{});
        agent.SetDestination(destination);
        return agent;
    }

    // Height counts in the distance, so an agent under a raised goal hasn't arrived.
    bool Arrives(const NavAgent& agent, Vec3 place, float seconds) {
        return RunUntil([&] { return Distance(agent.Object().Position(), place) < 0.3F; }, seconds);
    }

    SceneObject& yard = Scene::Create("Yard");
    NavMeshSource source;
};

TEST_F(NavigationTest, SamplesOnlyGroundThatCanBeReached) {
    // Ground must be connected to a seed to be kept, which drops the flat top of the wall.
    source.seeds = {kWest};
    source.obstacles = {{.base = kEast, .radius = 3, .height = 5}};
    Install();
    EXPECT_THAT(Navigation::SamplePosition({-20, 5, 0}, 10).value(), IsNear(kWest, 0.11F));
    // The ground lies 5 below this point, out of reach of a search of 4.
    EXPECT_FALSE(Navigation::SamplePosition({-20, 5, 0}, 4));
    EXPECT_FALSE(Navigation::SamplePosition({0, 8, 0}, 3)) << "the top of the wall";
    // The obstacle's radius is 3, but the hole it leaves must reach beyond 3.5.
    EXPECT_FALSE(Navigation::SamplePosition(kEast, 3.5F));
    EXPECT_TRUE(Navigation::FindPath(kWest, {12, 0, 0}).complete);
    Navigation::RemoveAllData();
    EXPECT_FALSE(Navigation::SamplePosition(kWest, 10));
}

TEST_F(NavigationTest, RefusesALinkThatEndsInTheAir) {
    // The link ends 20 above the floor, where there is no mesh to join.
    source.links = {{.start = kWest, .end = {20, 20, 0}}};
    EXPECT_THROW(Install(), std::runtime_error);
}

TEST_F(NavigationTest, AnAgentWalksAroundWallsAndUpRampsAndStopsShortWhenAsked) {
    AddBlock({20, 0, -10}, {12, 0.2F, 30}, Quat::Euler(25, 0, 0), &yard);
    Install();
    // The point is 10 from the ramp's middle towards its raised end: 10 * tan(25) = 4.66, plus
    // 0.11 for half the slab's thickness.
    const Vec3 onRamp{20, 4.77F, -20};
    NavAgent& agent = AddAgent(kWest, onRamp);
    EXPECT_TRUE(Arrives(agent, onRamp, 9));

    agent.SetStoppingDistance(9);
    agent.SetDestination(kWest);
    RunFor(10);
    EXPECT_NEAR(Distance(agent.Object().Position(), kWest), 9, 0.3F);
    EXPECT_EQ(agent.Velocity(), Vec3{});
}

TEST_F(NavigationTest, AnAgentGetsAsNearAsItCanToAnUnreachableGoal) {
    // This block spans z from 19 to 31 and so plugs the gap.
    AddBlock({0, 4, 25}, {6, 8, 12}, {}, &yard);
    Install();
    EXPECT_FALSE(Navigation::FindPath(kWest, kEast).complete);
    NavAgent& agent = AddAgent(kWest, kEast);
    RunFor(5);
    // The wall's face is at x = -3, so the agent has to wait close to it, level with the goal.
    EXPECT_NEAR(agent.Object().Position().x, -5, 1);
}

TEST_F(NavigationTest, AnAgentWaitsAtALinkAndOthersAvoidItWhileItIsDear) {
    source.links = {{.start = {-6, 0, 0}, .end = {6, 0, 0}, .area = 3, .bothWays = true}};
    Install();
    NavAgent& agent = AddAgent(kEast, kWest);
    RunFor(3);
    const LinkCrossing link = agent.CurrentLink().value();
    EXPECT_EQ(link.area, 3);
    // The agent comes from the east, so the crossing is reported in its direction of travel, with
    // the ends swapped from how the link was declared.
    EXPECT_THAT(link.end, IsNear({-6, 0, 0}, 0.2F));
    EXPECT_THAT(agent.Object().Position(), IsNear(link.start, 0.8F));

    Navigation::SetLinkCostOverride(link.linkId, 1000);
    // At this price the way round through the gap, at z above 20, is cheaper. A negative cost then
    // takes the override away and the path uses the link again.
    EXPECT_GT(Navigation::FindPath(kWest, kEast).corners.at(1).z, 15);
    Navigation::SetLinkCostOverride(link.linkId, -1);
    EXPECT_LT(Navigation::FindPath(kWest, kEast).corners.at(1).z, 1);

    // The origin is inside the wall, midway over the link. Until CompleteLink is called the agent
    // must stay exactly where it is put, even with a new destination.
    agent.Object().SetPosition({});
    agent.SetDestination(kWest);
    RunFrames(3);
    EXPECT_EQ(agent.Object().Position(), Vec3{});
    agent.CompleteLink();
    EXPECT_TRUE(Arrives(agent, kWest, 2));

    agent.SetDestination(kEast);
    ASSERT_TRUE(RunUntil([&] { return agent.CurrentLink().has_value(); }, 3));
    agent.SetDestination(kWest);
    EXPECT_TRUE(Arrives(agent, kWest, 2)) << "it turns back from a link that it has not entered";
}

TEST_F(NavigationTest, AWarpKeepsTheDestinationAndSwitchingOffForgetsIt) {
    Install();
    NavAgent& agent = AddAgent(kWest, kEast);
    // The warp lands on the far side of the wall, 10 from the goal, so the agent arrives in time
    // only if it still knows where to go.
    agent.Warp({20, 0, -10});
    EXPECT_TRUE(Arrives(agent, kEast, 2));

    agent.Object().SetActive(false);
    agent.Object().SetPosition(kWest);
    agent.Object().SetActive(true);
    RunFor(1);
    EXPECT_THAT(agent.Object().Position(), IsNear(kWest, 0.11F));
}

TEST_F(NavigationTest, AgentsPassEachOtherAndACrowdGetsThroughAGapBothWays) {
    Install();
    NavAgent& north = AddAgent({-20, 0, -20}, {-20, 0, 20});
    NavAgent& south = AddAgent({-20, 0, 20}, {-20, 0, -20});
    // Starts at the distance between the two spawn points and can only shrink.
    float nearest = 40;
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames(1);
        nearest = std::min(nearest, Distance(north.Object().Position(), south.Object().Position()));
    }
    EXPECT_GT(nearest, 2.5F);

    std::vector<NavAgent*> crowd;
    // Six agents start on the same spot at each end, so they must also spread out before they can
    // meet in the gap.
    for (int i = 0; i < 12; ++i) {
        crowd.push_back(i % 2 == 0 ? &AddAgent(kWest, kEast) : &AddAgent(kEast, kWest));
    }
    RunFor(9);
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        // The agents can't all stand on one point, hence the wide tolerance.
        EXPECT_THAT(crowd[i]->Object().Position(), IsNear(i % 2 == 0 ? kEast : kWest, 5));
    }
}

}  // namespace
}  // namespace overcoat
