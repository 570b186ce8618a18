/*
 * Checks effects around the stage: a plane fitted to a camera, cameras that draw into textures,
 * boxes that stretch along a curve, splashes with a pause between them, and paint on a surface
 * with several materials. The tests hang small objects under one root, start the effect and
 * compare its state after a set time or number of frames. Those that draw or depend on what a
 * camera sees open offscreen graphics first.
 */
#include "foundation/effects/extend_box.h"
#include "paint/effects/camera_textures.h"
#include "paint/effects/ornaments.h"
#include "paint/masks/paintable_renderer.h"
#include "paint/splashes/splasher.h"
#include "platform/render/components/camera.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/graphics.h"
#include "platform/render/material/material.h"
#include "platform/render/mesh/mesh.h"
#include "platform/render/mesh/shapes.h"
#include "platform/render/texture/render_texture.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

class StageEffects : public RuntimeFixture {
protected:
    static MeshRenderer& AddBall(SceneObject& parent, Vec3 position = {}) {
        return parent.AddChild("Ball", position)
            .Add<MeshRenderer>(Mesh::Create(shapes::Sphere(1.0F)), Material::Shared("scenery"));
    }

    SceneObject& root = Scene::Create("Root");
};

TEST_F(StageEffects, ACameraPlaneCoversTheViewExactly) {
    SceneObject& eye = root.AddChild("Eye", {3.0F, 4.0F, 5.0F});
    eye.SetEulerAngles({30.0F, 70.0F, 0.0F});
    const auto& camera = eye.Add<Camera>(Camera::Settings{.isMain = true});
    SceneObject& plane = root.AddChild("Plane");
    plane.Add<CameraPlane>().Init();
    // The plane reaches 5 units from its centre, so (5, 0, 5) is a corner. In viewport coordinates
    // from 0 to 1 a corner of the view is 0.5 away from the middle on both axes.
    const Vec3 corner = camera.WorldToViewportPoint(plane.TransformPoint({5.0F, 0.0F, 5.0F}));
    EXPECT_NEAR(std::abs(corner.x - 0.5F), 0.5F, 0.001F);
    EXPECT_NEAR(std::abs(corner.y - 0.5F), 0.5F, 0.001F);
    // The plane's upper side has to face the camera, so the two directions are opposite.
    EXPECT_NEAR(Dot(plane.Up(), eye.Forward()), -1.0F, 0.001F);
}

TEST_F(StageEffects, APlaneTextureCameraDrawsOnlyWhileAWindowCameraSeesItsPlane) {
    Graphics::Open({.offscreen = true, .width = 64, .height = 32, .title = {}});
    SceneObject& eye = root.AddChild("Eye");
    auto& camera = eye.Add<Camera>();
    MeshRenderer& screen = AddBall(root, Vec3::Forward() * 5.0F);
    auto& view = root.AddChild("Window").Add<Camera>(Camera::Settings{.isMain = true});
    screen.Object().Add<CameraToPlaneTexture>(camera, 16).Init();
    // Whether the camera is live is settled as frames run, so each change needs a frame before its
    // check.
    RunFrames(1);
    EXPECT_TRUE(camera.IsLive());
    view.SetEnabled(false);
    RunFrames(1);
    EXPECT_FALSE(camera.IsLive());
    view.SetEnabled(true);
    screen.Object().SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(camera.IsLive());
    screen.Object().SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(camera.IsLive());
}

TEST_F(StageEffects, ADepthCameraDrawsOnDemandWithItsReplacement) {
    Graphics::Open({.offscreen = true, .width = 64, .height = 32, .title = {}});
    AddBall(root, Vec3::Forward() * 5.0F);
    const MaterialPtr reader = Material::Create("paint");
    const auto& camera = root.Add<Camera>();
    auto& depth = root.Add<DepthCamera>(Material::Create("unlit"), std::vector{reader});
    // The camera is not live, so this call has to do the drawing itself.
    depth.UpdateDepthTexture();

    EXPECT_FALSE(camera.IsLive());
    EXPECT_EQ(reader->GetTexture("_DepthTex"), depth.GetTexture());
    const Bitmap picture = depth.GetTexture()->Read();
    // The picture is half as wide as the window, so the ball in front of the camera covers texel
    // (16, 8), and (1, 1) shows the background.
    ASSERT_EQ(picture.width, 32);
    EXPECT_EQ(picture.At(16, 8)[0], 255);  // Its own shader would shade it.
    EXPECT_LT(picture.At(1, 1)[0], 200);
}

TEST_F(StageEffects, ATransmutationFollowsItsCurveAndComesToRest) {
    MeshRenderer& box = AddBall(root);
    box.Object().Add<ExtendBox>(ExtendBox::Settings{.offset = 0.0F, .muliply = 1.0F});
    // A child without a box must be passed over without trouble.
    root.AddChild("No box");
    const Curve falling{{{0.0F, 1.0F}, {1.0F, 0.0F}}};
    root.Add<ShapeTransmutation>(ShapeTransmutation::Settings{0.2F, falling, 1.0F}).StartExtend();
    RunFor(0.5F);
    // Half way along, the curve from 1 to 0 gives 0.5. Once the second is over, the value is set
    // to 0.2 and not to the curve's end of 0.
    EXPECT_NEAR(box.OwnMaterial().GetFloat("_Strenght"), 0.5F, 0.05F);
    RunFor(0.6F);
    EXPECT_FLOAT_EQ(box.OwnMaterial().GetFloat("_Strenght"), 0.2F);
}

TEST_F(StageEffects, ASplasherSpacesOutSplashesThatHideByThemselves) {
    const auto build = [](SceneObject& parent) -> SceneObject& {
        return AddBall(parent).Object().Add<Splash>(0.3F).Object();
    };
    auto& splasher = root.Add<Splasher>(Splasher::Settings{build, 2, Color::White(), 0.2F});
    const auto& renderer = root.Child(0).Get<MeshRenderer>();
    // The pause of 0.2 s also applies at the start, so the first question is refused.
    EXPECT_FALSE(splasher.CanPlaySplash());
    root.Child(0).Get<Splash>().PlaySplash();
    RunFor(0.25F);
    EXPECT_TRUE(renderer.IsEnabled());
    EXPECT_TRUE(splasher.CanPlaySplash());
    // A yes starts the pause anew, so asking twice in a row gives a no. Ask just when a splash
    // will really be played.
    EXPECT_FALSE(splasher.CanPlaySplash());
    // This brings the time to 0.35 s, past the splash's own 0.3 s, and it hides without being told
    // to.
    RunFor(0.1F);
    EXPECT_FALSE(renderer.IsEnabled());
}

TEST_F(StageEffects, ASurfaceOfSeveralMaterialsShowsPaintOnItsFirstTwo) {
    // The three slots begin with the same shared material. The third can stay without a mask only
    // if the first two are given materials of their own.
    const auto& renderer =
        root.Add<MeshRenderer>(Mesh::Create(), std::vector(3, Material::Shared("painted")));
    auto& surface = root.Add<PaintableRenderer>(PaintableRenderer::Settings{});
    surface.Init();
    surface.CreateTextures();
    // The swap makes the pass's target the newest mask, number 2, and the materials show it after
    // the next call.
    surface.SwapMask();
    surface.ShowNewestMask();
    EXPECT_EQ(renderer.SharedMaterial(0)->GetTexture("_PaintMaskTex"), surface.GetMask(2));
    EXPECT_EQ(renderer.SharedMaterial(1)->GetTexture("_PaintMaskTex"), surface.GetMask(2));
    EXPECT_EQ(renderer.SharedMaterial(2)->GetTexture("_PaintMaskTex"), nullptr);
}

}  // namespace
}  // namespace overcoat
