/*
 * Brings the finished menu stage to life with balloons, swelling paint, a screen fed by a second
 * camera and foam along the shore. The helpers are independent of each other and take their
 * numbers from the "props" node of the menu's tuning. They find their objects by name among the
 * stage's descendants, so the scenery must already be there, and a rename in a model must be
 * repeated here.
 */
#include "scenes/menu/menu_props.h"

#include "characters/motion/ping_pong_mover.h"
#include "characters/motion/wobble_head.h"
#include "foundation/effects/extend_box.h"
#include "paint/effects/camera_textures.h"
#include "paint/effects/ornaments.h"
#include "platform/animation/animator.h"
#include "platform/content/content.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"
#include "platform/render/model/model.h"
#include "platform/render/texture/render_texture.h"
#include "scenes/loot/stage.h"

namespace overcoat {
namespace {

void MoveBalloons(SceneObject& stage, const ContentNode& tuning) {
    const auto bob = tuning.Read<PingPongMover::Settings>("bob");
    const auto sway = tuning.Read<WobbleHead::Settings>("sway");
    // All balloons get the same two settings, which are read once before the loop.
    for (SceneObject* balloon : stage.Descendant("Balloons").Children()) {
        balloon->Add<PingPongMover>(bob);
        balloon->Add<WobbleHead>(sway);
    }
}

Camera& BuildScreenCamera(SceneObject& stage, const ContentNode& tuning) {
    SceneObject& eye = stage.AddChild("ScreenCamera", tuning.Read<Vec3>("at"));
    // The camera's own place is local to the stage, but `LookAt` wants a world point. The stage is
    // built at height -1200, so a raw local point would lie far above it.
    eye.LookAt(stage.TransformPoint(tuning.Read<Vec3>("lookAt")));
    return AddStageCamera(eye, tuning["lens"]);
}

// Takes the whole "props" node, unlike its neighbours, because it needs both "screen" and
// "screenCamera".
void BuildScreen(SceneObject& stage, const ContentNode& tuning) {
    const ContentNode place = tuning["screen"];
    SceneObject& screen = Model::Load("menu/screen").Instantiate(stage);
    screen.SetLocalPosition(place.Read<Vec3>("at"));
    screen.SetLocalRotation(place.Read<Quat>("turn"));
    Camera& camera = BuildScreenCamera(stage, tuning["screenCamera"]);
    // The camera has to exist by now, since its picture is what this plane shows.
    screen.Descendant("Picture").Add<CameraToPlaneTexture>(camera, place.Read<int>("width")).Init();
    auto& animator = screen.Add<Animator>("menu_screen");
    screen.Add<AlembicObject>(animator, "SwitchOn", true);
}

/// The paint that brims over the tins swells up now and then.
void SwellSpills(SceneObject& stage, const ContentNode& tuning) {
    SceneObject& spills = stage.Descendant("Spills");
    for (SceneObject* spill : spills.Children()) {
        spill->Add<ExtendBox>(tuning.Read<ExtendBox::Settings>("box"));
    }
    auto& swell =
        spills.Add<ShapeTransmutation>(tuning.Read<ShapeTransmutation::Settings>("swell"));
    const auto interval = tuning.Read<float>("interval");
    // The first swell comes one interval after the start, not at once.
    swell.CallRepeating(interval, interval, [&swell] { swell.StartExtend(); });
}

/// The map from world X and Z to a picture from above by an orthographic camera, as dot products
/// with (x, z, 1), for the picture's u and v.
std::pair<Vec4, Vec4> PictureMap(const Camera& camera, Vec2 pictureSize) {
    const SceneObject& eye = camera.Object();
    const float halfHeight = camera.GetSettings().orthographicSize;
    // The orthographic size is half the height of the view, and the width follows from the
    // picture's shape: a size of 10 and a picture of 512 by 256 give a span of 40 by 20.
    const Vec2 span{2.0F * halfHeight * pictureSize.x / pictureSize.y, 2.0F * halfHeight};
    const auto along = [&](Vec3 axis, float length) {
        const Vec3 per = axis / length;
        // With that span and the eye at x = 3 looking down, u is 0.025x + 0.425: 0.5 under the eye
        // and 1 at x = 23, the picture's edge. World Y is left out, which holds only while the
        // camera looks straight down.
        return Vec4{per.x, per.z, 0.5F - per.x * eye.Position().x - per.z * eye.Position().z, 0};
    };
    return {along(eye.Right(), span.x), along(eye.Up(), span.y)};
}

/// A camera straight above the stage draws, once, what stands just out of the sea, and the sea
/// foams around it.
void BuildShore(SceneObject& stage, const ContentNode& tuning) {
    SceneObject& eye = stage.AddChild("ShoreCamera", tuning.Read<Vec3>("at"));
    eye.SetLocalEulerAngles({kFullTurn / 4.0F, 0.0F, 0.0F});  // Down, with the stage's +Z up.
    const Camera& camera = AddStageCamera(eye, tuning["lens"]);
    const MaterialPtr sea = stage.Descendant("Sea").Get<MeshRenderer>().SharedMaterial();
    auto& depth = eye.Add<DepthCamera>(Material::Create("unlit"), std::vector{sea});
    // Must run before the texture is asked for, as the map below depends on its width and height.
    depth.Init();
    const RenderTexturePtr& picture = depth.GetTexture();
    const auto [u, v] = PictureMap(
        camera, {static_cast<float>(picture->Width()), static_cast<float>(picture->Height())});
    // The map is worked out once from the eye's present position, so moving the camera or the
    // stage later would shift the foam off the shore.
    sea->SetVector("_DepthTexU", u);
    sea->SetVector("_DepthTexV", v);
    // Put off with a zero delay, so the picture is not drawn in the middle of building, and drawn
    // a single time.
    depth.CallAfter(0.0F, [&depth] { depth.UpdateDepthTexture(); });
}

}  // namespace

void BuildMenuProps(SceneObject& stage) {
    const ContentNode tuning = Content::Load("tuning/menu.json")["props"];
    MoveBalloons(stage, tuning["balloons"]);
    SwellSpills(stage, tuning["spills"]);
    BuildScreen(stage, tuning);
    BuildShore(stage, tuning["shore"]);
}

}  // namespace overcoat
