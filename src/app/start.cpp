#include "app/start.h"

#include "foundation/loader/game_loader.h"
#include "platform/content/content.h"
#include "platform/core/runtime.h"
#include "platform/device/services_settings.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_graph.h"
#include "scenes/gameplay_scene.h"
#include "scenes/loader_scene.h"

namespace overcoat {
void StartGame() {
    Input::EnableDeveloperKeys(ServicesSettings::Current().debug);
    if (Graphics::IsOpen()) {
        Graphics::WarmUpInBackground(
            ReadDrawStates(Content::ReadText(kDrawStatesFile), kDrawStatesFile));
    }
    Scene::Register(kLoaderScene, BuildLoaderScene);
    Scene::RegisterSteps(kGameplayScene, GameplaySceneSteps);
    Scene::Load(kLoaderScene);
}

bool IsGameplayLoaded() {
    return Scene::ActiveIndex() == kGameplayScene &&
           !Runtime::Service<SceneGraph>().IsSceneWaiting();
}

}  // namespace overcoat
