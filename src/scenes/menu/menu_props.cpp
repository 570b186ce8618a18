#include "scenes/menu/menu_props.h"

#include "characters/motion/ping_pong_mover.h"
#include "characters/motion/wobble_head.h"
#include "foundation/effects/extend_box.h"
#include "paint/effects/camera_textures.h"
#include "paint/effects/ornaments.h"
#include "platform/animation/animator.h"
#include "platform/content/content.h"
#include "platform/render/model/model.h"
#include "scenes/loot/stage.h"

namespace overcoat {
namespace {

void MoveBalloons(SceneObject& stage, const ContentNode& tuning) {
    const auto bob = tuning.Read<PingPongMover::Settings>("bob");
    const auto sway = tuning.Read<WobbleHead::Settings>("sway");
    for (SceneObject* balloon : stage.Descendant("Balloons").Children()) {
        balloon->Add<PingPongMover>(bob);
        balloon->Add<WobbleHead>(sway);
    }
}

Camera& BuildScreenCamera(SceneObject& stage, const ContentNode& tuning) {
    SceneObject& eye = stage.AddChild("ScreenCamera", tuning.Read<Vec3>("at"));
    eye.LookAt(stage.TransformPoint(tuning.Read<Vec3>("lookAt")));
    return AddStageCamera(eye, tuning["lens"]);
}

void BuildScreen(SceneObject& stage, const ContentNode& tuning) {
    const ContentNode place = tuning["screen"];
    SceneObject& screen = Model::Load("menu/screen").Instantiate(stage);
    screen.SetLocalPosition(place.Read<Vec3>("at"));
    screen.SetLocalRotation(place.Read<Quat>("turn"));
    Camera& camera = BuildScreenCamera(stage, tuning["screenCamera"]);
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
    swell.CallRepeating(interval, interval, [&swell] { swell.StartExtend(); });
}

}  // namespace

void BuildMenuProps(SceneObject& stage) {
    const ContentNode tuning = Content::Load("tuning/menu.json")["props"];
    MoveBalloons(stage, tuning["balloons"]);
    SwellSpills(stage, tuning["spills"]);
    BuildScreen(stage, tuning);
}

}  // namespace overcoat
