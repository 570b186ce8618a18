/*
 * Brings a run to its first scene: developer keys, job threads and the compiling of draw states
 * come first, then both scenes are registered and the loader is requested. The list of draw states
 * follows from the quality that the device gets.
 */
#include "app/start.h"

#include "foundation/loader/game_loader.h"
#include "match/lifecycle/game_controller.h"
#include "platform/content/content.h"
#include "platform/core/runtime.h"
#include "platform/device/services_settings.h"
#include "platform/input/input.h"
#include "platform/jobs/jobs.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_graph.h"
#include "scenes/gameplay_scene.h"
#include "scenes/loader_scene.h"

namespace overcoat {

// Every quality but Low shares the medium list.
std::string_view DrawStatesFile(QualityLevel quality) {
    return quality == QualityLevel::Low ? "shaders/draw_states_low.txt"
                                        : "shaders/draw_states_medium.txt";
}

DrawStateList DrawStatesOfDevice() {
    const std::string_view file = DrawStatesFile(GameController::QualityForDevice());
    return ReadDrawStates(Content::ReadText(file), file);
}

void StartGame() {
    Input::EnableDeveloperKeys(ServicesSettings::Current().debug);
    Jobs::StartThreads();
    // A run without a window has nothing to warm up, but still loads its scenes.
    if (Graphics::IsOpen()) {
        Graphics::WarmUpInBackground(DrawStatesOfDevice());
    }
    Scene::Register(kLoaderScene, BuildLoaderScene);
    Scene::RegisterSteps(kGameplayScene, GameplaySceneSteps);
    Scene::Load(kLoaderScene);
}

// The index alone is not enough: the scene can be the active one while the scene graph still has
// it waiting.
bool IsGameplayLoaded() {
    return Scene::ActiveIndex() == kGameplayScene &&
           !Runtime::Service<SceneGraph>().IsSceneWaiting();
}

}  // namespace overcoat
