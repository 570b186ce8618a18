#pragma once

#include "foundation/objects/singleton.h"

namespace overcoat {

class Camera;

/// Switches the cameras of the gameplay scene.
class CamerasController : public MonoSingleton<CamerasController> {
public:
    /// The cameras of the stages outside the arena.
    struct Links {
        Ref<Camera> menuCamera;
        Ref<Camera> lootCamera;
        Ref<Camera> presentCamera;  ///< Of the result screen.
    };

    explicit CamerasController(Ref<Camera> levelCamera) : _levelCamera(std::move(levelCamera)) {}

    static Ref<CamerasController> Cameras() { return Instance(); }

    /// Each stage's builder fills in its own camera.
    Links& GetLinks() { return _links; }

    void EnableLevelCamera(bool enable);
    void EnableMenuCamera(bool enable);
    /// Replaces the result screen's or the menu's camera, and later gives that one back.
    void EnableLootCamera(bool enable);

    Camera& GetLevelCamera() const { return *_levelCamera; }
    SceneObject& GetLevelCameraTransform() const;

private:
    Ref<Camera> _levelCamera;
    Links _links;
    Ref<Camera> _previousActiveCamera;
};

}  // namespace overcoat
