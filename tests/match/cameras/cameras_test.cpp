/*
 * Checks the three camera behaviours of a match: following the player, shaking, and lending the
 * view to the loot camera. The fixture builds the real level cameras under one root, and tests
 * judge them by what the viewport contains or by how far the level camera has moved from its
 * resting place.
 */
#include <cmath>

#include "match/cameras/camera_follow.h"
#include "match/cameras/camera_shake.h"
#include "match/cameras/camera_viewport.h"
#include "match/cameras/cameras_controller.h"
#include "platform/device/screen.h"
#include "platform/render/components/camera.h"
#include "platform/scene/scene.h"
#include "scenes/paint/level_cameras.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

class Cameras : public RuntimeFixture {
protected:
    // The level camera rests at the local origin, so the length of its local position is the
    // strength of the shake at this moment.
    float ShakeOffset() const { return cameras.levelCamera->Object().LocalPosition().Length(); }

    SceneObject& root = Scene::Create("Root");
    // Must stay below root, because members are initialised in the order of their declaration and
    // this one is built from it.
    LevelCameras cameras = BuildLevelCameras(root);
};

TEST_F(Cameras, TheFollowCameraSettlesWithTwentyUnitsInViewAroundThePlayer) {
    const Vec3 player{40.0F, 4.5F, -30.0F};
    cameras.follow->SetFollowTransform(root.AddChild("Player", player));
    cameras.follow->Object().SetRotation({});
    RunFor(1.0F);
    // Setting a transform to follow is not enough; the camera comes to the player only after
    // EnableFollow.
    EXPECT_FALSE(CameraViewport::Main()->IsPointInViewport(player));

    cameras.follow->EnableFollow();
    RunFor(2.0F);
    // The screen changes after the camera has settled, so the view has to adapt to the 4:3 shape
    // by itself. Points 20 units away in four directions stay visible, those at 30 do not.
    Screen::Resize(1024, 768);
    for (const Vec3 way : {Vec3::Right(), -Vec3::Right(), Vec3::Forward(), -Vec3::Forward()}) {
        EXPECT_TRUE(CameraViewport::Main()->IsPointInViewport(player + way * 20.0F));
        EXPECT_FALSE(CameraViewport::Main()->IsPointInViewport(player + way * 30.0F));
    }
    // The camera is turned so that the world's forward points to the right on the screen.
    EXPECT_GT(cameras.levelCamera->WorldToViewportPoint(player + Vec3::Forward()).x, 0.5F);
}

TEST_F(Cameras, APresetWaitsItsTurnButTheDefaultShakeTakesOver) {
    CameraShake& shake = *CameraShake::Shake();
    shake.ShakeSmall();
    // Asked for while the small shake is running. Even so, the camera is back at rest about a
    // third of a second later.
    shake.ShakeHard();
    RunFrames(2);
    EXPECT_GT(ShakeOffset(), 0.0F);
    RunFor(0.33F);
    EXPECT_EQ(ShakeOffset(), 0.0F);

    // The default shake, a swim's, settles at one spot within its amplitude and holds it.
    shake.ShakeHard();
    // Called while the hard shake is running, and it takes effect at once. It does not end by
    // itself: the camera stays off centre, at most 0.16 on each axis, until StopShake lets it
    // return.
    shake.ShakeDefault(0.0F);
    RunFor(3.0F);
    const Vec3 settled = cameras.levelCamera->Object().LocalPosition();
    EXPECT_GT(ShakeOffset(), 0.0F);
    EXPECT_LE(std::max(std::abs(settled.x), std::abs(settled.y)), 0.16F);
    RunFor(1.0F);
    EXPECT_EQ(cameras.levelCamera->Object().LocalPosition(), settled);
    shake.StopShake();
    RunFor(0.5F);
    EXPECT_EQ(ShakeOffset(), 0.0F);
}

TEST_F(Cameras, TheLootCameraGivesBackTheOneThatItReplaced) {
    // A reference to the controller's own links, so the cameras assigned below are the ones it
    // will switch.
    CamerasController::Links& links = cameras.controller->GetLinks();
    links.menuCamera = root.Add<Camera>();
    links.presentCamera = root.Add<Camera>();
    links.lootCamera = root.Add<Camera>();
    // Runs once with the result camera on and once with the menu camera on. The loot camera has to
    // remember which of them it replaced, since turning both back on would fail the last two
    // checks.
    for (const bool onResult : {true, false}) {
        links.presentCamera->SetEnabled(onResult);
        links.menuCamera->SetEnabled(!onResult);
        cameras.controller->EnableLootCamera(true);
        EXPECT_TRUE(links.lootCamera->IsLive());
        EXPECT_FALSE(links.presentCamera->IsLive() || links.menuCamera->IsLive());
        cameras.controller->EnableLootCamera(false);
        EXPECT_FALSE(links.lootCamera->IsLive());
        EXPECT_EQ(links.presentCamera->IsLive(), onResult);
        EXPECT_EQ(links.menuCamera->IsLive(), !onResult);
    }
}

}  // namespace
}  // namespace overcoat
