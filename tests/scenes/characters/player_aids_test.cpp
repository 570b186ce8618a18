/*
 * Plays short scripted matches to check the mark on the floor ahead of the player and the log of
 * what touches the player. Both tests set a match going with StartMatch, drive it through Play,
 * and then read the scene or the log.
 */
#include <fstream>

#include "characters/motion/prop_motions.h"
#include "characters/player/player.h"
#include "platform/physics/physics.h"
#include "platform/render/components/camera.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"
#include "support/match_fixture.h"
#include "support/near.h"

namespace overcoat {
namespace {

using PlayerAids = MatchFixture;

constexpr int kWindmill = 6;  // The player starts on open floor, facing into the arena.
constexpr int kHarbour = 2;   // Two teams of five, who soon meet.
constexpr float kAhead = 8.0F;

TEST_F(PlayerAids, TheGroundMarkLiesOnTheFloorAheadOfThePlayerAndInView) {
    StartMatch(kWindmill);
    Play("move 1 0\nwait 0.4\nmove 0 0\nwait 0.1");
    const SceneObject& player = The<Player>().Object();
    const SceneObject& marker = player.Descendant("GroundMarker");
    const Vec3 ahead = player.Position() + player.Forward() * kAhead;
    // Only x and z are compared here; the height is held against the floor below.
    EXPECT_NEAR(Distance(Vec2{marker.Position().x, marker.Position().z}, Vec2{ahead.x, ahead.z}),
                0.0F, 0.01F);
    // The ray starts 10 above the mark and is 30 long, so it finds a floor down to 20 below it.
    const auto floor = Physics::Raycast(marker.Position() + Vec3::Up() * 10.0F, Vec3::Down(), 30.0F,
                                        LayerMask::Named({"PaintablePlatform"}));
    ASSERT_TRUE(floor);
    EXPECT_NEAR(marker.Position().y, floor->point.y, 0.001F);
    EXPECT_TRUE(Camera::Main()->IsInView(marker.Position()));

    const Vec4 written = marker.Get<MeshRenderer>().OwnMaterial().GetVector("_Position");
    EXPECT_THAT((Vec3{written.x, written.y, written.z}), IsNear(marker.Position()));
    EXPECT_EQ(player.Descendant("HitCollider").Find<CollideTest>(), nullptr);
}

TEST_F(PlayerAids, WithDebugOnWhatTouchesThePlayerIsLogged) {
    options.servicesFile = DataFolder() + "/services.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // launch that follows.
    std::ofstream(options.servicesFile) << R"({"debug": true})";
    LaunchToMenu();
    StartMatch(kHarbour);
    Play("autoplay on");
    EXPECT_TRUE(PlayUntil([this] { return Logged("Trigger: "); }, 30.0F));
}

}  // namespace
}  // namespace overcoat
