/*
 * Checks a camera's conversions between world, viewport and screen against the matrix it draws
 * with and the bounds it sees, then counts the calls a pre-render listener gets while the camera
 * is on and off.
 */
#include "platform/render/components/camera.h"

#include "platform/device/screen.h"
#include "platform/scene/scene.h"
#include "support/near.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

using CameraTest = RuntimeFixture;

struct PreRenderCounter : Component, PreRenderListener {
    void OnPreRender() override { ++calls; }
    int calls = 0;
};

TEST_F(CameraTest, ConvertsBetweenWorldViewportAndScreenAsItDraws) {
    Screen::Resize(200, 100);
    // On this 2 to 1 screen both settings show 10 units up and 20 sideways at depth 10, so one set
    // of numbers serves both. Seen from x 10, the point is 10 ahead, 10 right and 5 up: 0.5 +
    // 10/40 and 0.5 + 5/20 are both 0.75.
    for (const Camera::Settings& settings :
         {Camera::Settings{.fieldOfView = 90}, {.orthographicSize = 10}}) {
        SceneObject& object = Scene::Create("Camera");
        object.SetPosition({10, 0, 0});
        object.LookAt({});
        const auto& camera = object.Add<Camera>(settings);
        const Vec3 point{0, 5, 10};

        EXPECT_THAT(camera.WorldToViewportPoint(point), IsNear({0.75F, 0.75F, 10}));
        EXPECT_THAT(camera.WorldToScreenPoint(point), IsNear({150, 75, 10}));
        EXPECT_THAT(camera.ScreenToWorldPoint({150, 75, 10}), IsNear(point));
        EXPECT_LT(camera.WorldToViewportPoint({20, 0, 0}).z, 0);

        const View view = camera.CurrentView();
        const Vec4 clip = view.viewProjection * Vec4{point.x, point.y, point.z, 1};
        EXPECT_NEAR(clip.x / clip.w, 0.5F, 1e-4F);
        EXPECT_NEAR(clip.y / clip.w, 0.5F, 1e-4F);
        // The view ends at z 20 at this depth: the first unit box reaches in to 19.9, the second
        // begins at 21.5.
        EXPECT_TRUE(view.Sees(Bounds::Around({0, 0, 20.4F}, Vec3::One())));
        EXPECT_FALSE(view.Sees(Bounds::Around({0, 0, 22}, Vec3::One())));
    }
}

TEST_F(CameraTest, TellsItsListenersWhileItIsLiveEvenWithNoDisplay) {
    SceneObject& object = Scene::Create("Camera");
    auto& camera = object.Add<Camera>();
    const auto& counter = object.Add<PreRenderCounter>();
    RunFrames(2);
    camera.SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(counter.calls, 2);
}

}  // namespace
}  // namespace overcoat
