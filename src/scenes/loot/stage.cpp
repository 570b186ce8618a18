/*
 * Helpers for a stage, which is a separate place with its own layer, camera, scenery and backdrop.
 */
#include "scenes/loot/stage.h"

#include "platform/render/components/renderer.h"
#include "platform/render/model/model.h"
#include "platform/ui/canvas.h"

namespace overcoat {

SceneObject& BuildStage(SceneObject& parent, const std::string& name, float height) {
    SceneObject& stage = parent.AddChild(name, {0.0F, height, 0.0F});
    stage.SetLocalEulerAngles({0.0F, -90.0F, 0.0F});
    // The stage's name is also its layer's name, so renaming a stage changes its layer too.
    stage.SetLayer(Layer::Named(name));
    return stage;
}

SceneObject& BuildScenery(SceneObject& stage, const std::string& model) {
    SceneObject& scenery = Model::Load(model).Instantiate(stage);
    for (Renderer* renderer : scenery.FindAllInChildren<Renderer>()) {
        renderer->SetCastsShadow(true);
    }
    return scenery;
}

Camera& AddStageCamera(SceneObject& object, const ContentNode& settings) {
    auto& camera = object.Add<Camera>(settings.As<Camera::Settings>());
    // Replaces whatever layers the settings gave. The object's layer is read once, so it must be
    // right before this call, and a later change isn't followed.
    camera.GetSettings().layers = LayerMask::Of(object.GetLayer());
    return camera;
}

SceneObject& BuildBackdrop(SceneObject& stage, Camera& camera) {
    SceneObject& object = stage.AddChild("Backdrop");
    // The canvas is tied to one camera, so each stage camera needs a backdrop of its own.
    object.Add<ui::Canvas>(ui::Canvas::Settings{.space = ui::CanvasSpace::Backdrop})
        .SetCamera(camera);
    return object;
}

}  // namespace overcoat
