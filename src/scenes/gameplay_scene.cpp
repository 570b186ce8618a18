#include "scenes/gameplay_scene.h"

#include "platform/scene/scene.h"

namespace overcoat {

void BuildGameplayScene() {
    [[maybe_unused]] SceneObject& root = Scene::Create("Gameplay");

    // Shared services.

    // Paint, cameras and arenas.

    // Weapons and characters.

    // Towers and turrets.

    // Loot and the menu.

    // The match and its screens.
}

}  // namespace overcoat
