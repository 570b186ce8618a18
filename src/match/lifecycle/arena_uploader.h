#pragma once

#include <cstddef>
#include <vector>

#include "platform/scene/component.h"

namespace overcoat {

class Camera;
class LevelController;
class Renderer;

/// Sends the meshes and textures of what the level camera will first see, the arena and the
/// characters, to the GPU a few renderers a frame while the search screen shows, and then draws its
/// shadow map, so that the first frame of the intro does not wait for them.
class ArenaUploader : public Component {
public:
    struct Links {
        Ref<LevelController> levelController;
        Ref<Camera> levelCamera;
    };

    explicit ArenaUploader(Links links) : _links(std::move(links)) {}

private:
    void OnFrame() override;
    void UploadNext();

    Links _links;
    std::vector<Ref<Renderer>> _waiting;
    bool _isGathered = false;  ///< For this search screen.
    bool _hasShadows = false;  ///< The level camera's shadow map is drawn.
};

}  // namespace overcoat
