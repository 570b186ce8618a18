/*
 * Watches the menu's animated props over short waits and checks the range, the rest state or the
 * wrap of their movements, along with the textures and the mapping that the screen and the sea
 * receive. Each test starts from the menu, which SetUp launches, and reaches its objects by name.
 * Peaks are gathered in loops, because a single sample could miss them.
 */
#include "match/settings/game_settings.h"
#include "paint/effects/camera_textures.h"
#include "paint/effects/ornaments.h"
#include "platform/render/components/camera.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"
#include "platform/render/texture/render_texture.h"
#include "platform/ui/rect_transform.h"
#include "support/game_fixture.h"

namespace overcoat {
namespace {

class MenuProps : public GameFixture {
protected:
    void SetUp() override { LaunchToMenu(); }

    // The name must be in the scene, since the result is dereferenced at once.
    static SceneObject& Named(std::string_view name) { return *Scene::Find(name); }
};

TEST_F(MenuProps, TheBalloonsDriftAndSwayOnTheirStrings) {
    const SceneObject& balloon = Named("Balloon1");
    const Vec3 start = balloon.Position();
    float mostTilt = 0.0F;
    for (int frame = 0; frame < 120; ++frame) {
        Play("wait 0.016");
        mostTilt = std::max(mostTilt, Angle(balloon.Rotation(), Quat{}));
    }
    EXPECT_GT(Distance(balloon.Position(), start), 0.05F);
    EXPECT_GT(mostTilt, 1.0F);
    EXPECT_LT(mostTilt, 25.0F);
}

TEST_F(MenuProps, TheScreenShowsItsCamerasPictureAndPopsUpWhenAsked) {
    const RenderTexturePtr& picture = Named("ScreenCamera").Get<Camera>().TargetTexture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 256);
    EXPECT_EQ(Named("screen").Descendant("Picture").Get<MeshRenderer>().OwnMaterial().GetTexture(
                  "_MainTex"),
              picture);

    const SceneObject& face = Named("screen").Descendant("Screen");
    EXPECT_EQ(face.LocalScale(), Vec3::One());  // It popped up when the menu first showed.
    Named("screen").Get<AlembicObject>().Play();
    Play("wait 0.1");
    // Play starts the pop-up over from small: under half height after 0.1 seconds, back at exactly
    // full size by 0.6.
    EXPECT_LT(face.LocalScale().y, 0.5F);
    Play("wait 0.5");
    EXPECT_EQ(face.LocalScale(), Vec3::One());
}

TEST_F(MenuProps, ThePaintOnTheTinsSwellsNowAndThenAndSettles) {
    const Material& spill = Named("Spill1").Get<MeshRenderer>().OwnMaterial();
    float most = 0.0F;
    // 300 waits of 0.016 make about 4.8 seconds, long enough for a swell to come by.
    for (int frame = 0; frame < 300; ++frame) {
        Play("wait 0.016");
        most = std::max(most, spill.GetVector("_Direction").w);
    }
    EXPECT_GT(most, 3.0F);
    Play("wait 1.5");
    // At rest the value is exactly zero, not just small.
    EXPECT_EQ(spill.GetVector("_Direction").w, 0.0F);
}

TEST_F(MenuProps, TheNamePlateFitsTheNameAndKeepsItsRightEnd) {
    const auto& plate = ui::RectTransform::Of(Named("Profile").Descendant("Name"));
    const float shortWidth = plate.Size().x;
    const Vec2 place = plate.AnchoredPosition();
    GameSettings::SetName("Paint Master", false);
    Play("wait 0.1");
    EXPECT_GT(plate.Size().x, shortWidth + 60.0F);
    EXPECT_EQ(plate.Size().y, 50.0F);
    // The anchored position must not shift, so the whole gain goes into the width.
    EXPECT_EQ(plate.AnchoredPosition(), place);
    EXPECT_TRUE(CanTap("profile"));
}

TEST_F(MenuProps, ThePatternBehindTheTrackScrollsByATileAndStartsOver) {
    Play("tap track\nwait 0.5");
    const SceneObject& pattern = Named("Track").Descendant("Pattern");
    float farthest = 0.0F;
    bool startedOver = false;
    float last = 0.0F;
    for (int frame = 0; frame < 900; ++frame) {
        Play("wait 0.016");
        const Vec3 place = pattern.LocalPosition();
        EXPECT_EQ(place.x, place.y);
        farthest = std::max(farthest, place.x);
        // A drop in x from one sample to the next counts as the jump back to the start.
        startedOver = startedOver || place.x < last;
        last = place.x;
    }
    EXPECT_LT(farthest, 256.0F);
    EXPECT_TRUE(startedOver);
}

TEST_F(MenuProps, TheSeaFindsTheIslandInThePictureThatTheShoreCameraDrawsOnDemand) {
    const auto& depth = The<DepthCamera>();
    EXPECT_FALSE(depth.Object().Get<Camera>().IsLive());
    const Material& sea =
        *Named("MenuStage").Descendant("Sea").Get<MeshRenderer>().SharedMaterial();
    ASSERT_NE(depth.GetTexture(), nullptr);
    EXPECT_EQ(sea.GetTexture("_DepthTex"), depth.GetTexture());

    // The island's middle, where the character stands, maps to where the camera sees it.
    const Vec3 middle = Named("MenuCharacter").Position();
    const Vec3 seen = depth.Object().Get<Camera>().WorldToViewportPoint(middle);
    const Vec4 u = sea.GetVector("_DepthTexU");
    const Vec4 v = sea.GetVector("_DepthTexV");
    // Each vector holds a linear map from the ground plane to one picture axis: its x scales world
    // x, its y scales world z, its z is the offset, and height plays no part. With u = (0.1, 0,
    // 0.5) and middle.x = 2, the result is 0.7.
    EXPECT_NEAR(u.x * middle.x + u.y * middle.z + u.z, seen.x, 0.001F);
    EXPECT_NEAR(v.x * middle.x + v.y * middle.z + v.z, seen.y, 0.001F);
}

}  // namespace
}  // namespace overcoat
