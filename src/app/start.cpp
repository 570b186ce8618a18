#include "app/start.h"

#include "platform/device/services_settings.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "scenes/gameplay_scene.h"

namespace overcoat {
namespace {

constexpr int kGameplayScene = 1;

}  // namespace

void StartGame() {
    Input::EnableDeveloperKeys(ServicesSettings::Current().debug);
    Scene::Register(kGameplayScene, BuildGameplayScene);
    Scene::Load(kGameplayScene);
}

bool IsGameplayLoaded() {
    return Scene::ActiveIndex() == kGameplayScene;
}

}  // namespace overcoat
