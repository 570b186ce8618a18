/*
 * Builds a small stage of models with a camera of its own, and the places on it where characters
 * stand. BuildLineup makes the switched-off root, the camera and the two canvases that the camera
 * serves. BuildLineupPlace then adds one pedestal with its character to the root and a matching
 * group of labels to the front canvas. The camera draws the "Stage" layer alone, so models have to
 * be put on that layer to be seen.
 */
#include "scenes/match/lineup.h"

#include "match/stage/stage_camera.h"
#include "platform/render/components/camera.h"
#include "platform/render/model/model.h"
#include "scenes/ui/kit.h"

namespace overcoat {
namespace {

using namespace kit;

constexpr Vec3 kStagePosition{0, -600, 0};
/// Along -X like the level camera, so that the sun falls the same way, and a little downwards.
constexpr Vec3 kViewAngles{12, -90, 0};
// Opposite to the camera's yaw of -90, so a pedestal turned by 90 looks back along +X at the
// viewer.
constexpr Vec3 kFacingTheCamera{0, 90, 0};

}  // namespace

Lineup BuildLineup(SceneObject& parent, const std::string& name, float zoom) {
    Lineup stage{parent.AddChild(name, kStagePosition)};
    stage.root->SetActive(false);
    stage.root->SetLayer(Layer::Named("Stage"));

    SceneObject& eye = stage.root->AddChild("Camera");
    eye.SetLocalEulerAngles(kViewAngles);
    stage.camera = eye.Add<Camera>(Camera::Settings{
        .orthographicSize = 1.0F, .farClip = 100.0F, .layers = LayerMask::Named({"Stage"})});
    stage.stageCamera = eye.Add<StageCamera>(zoom);

    auto& backdrop = stage.root->AddChild("Backdrop")
                         .Add<ui::Canvas>(ui::Canvas::Settings{.space = ui::CanvasSpace::Backdrop});
    ui::Canvas& canvas = ScreenCanvas(stage.root, "Canvas", theme::kScreenOrder);
    backdrop.SetCamera(stage.camera);
    canvas.SetCamera(stage.camera);
    stage.backdrop = backdrop.Object();
    stage.canvas = canvas.Object();
    return stage;
}

LineupPlace BuildLineupPlace(const Lineup& stage, float tagDrop) {
    SceneObject& pedestal = Model::Load("stage/pedestal").Instantiate(*stage.root);
    pedestal.SetLocalEulerAngles(kFacingTheCamera);
    pedestal.SetActive(false);
    const CharacterModel model = BuildDisplayCharacter(pedestal);
    // Has to follow BuildDisplayCharacter, so that the character's objects get the stage layer
    // along with the pedestal.
    pedestal.SetLayerRecursively(stage.root->GetLayer());

    // The labels belong to the canvas and not to the pedestal, so hiding the pedestal does not
    // hide them; each has its own switch.
    ui::RectTransform& labels = Group(stage.canvas, "Labels", Sized({}));
    labels.Object().SetActive(false);
    SceneObject& tag = Group(labels, "Tag", At({0, -tagDrop}, {152, 34})).Object();
    Shape(tag, "pill", Stretch(), theme::kNavy);
    ui::Image& flag = Picture(tag, nullptr, At(kLeft, {25, 0}, {30, 23}));
    ui::Text& name = Label(tag, "", Stretch({42, 0, 10, 0}), {.size = 19.0F});
    return {{stage.stageCamera, pedestal, model.root, model.renderer, model.skin, labels, tag, flag,
             name},
            model.animator};
}

}  // namespace overcoat
