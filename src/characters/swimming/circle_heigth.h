#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

/// A marker that lies on the ground ahead of the player, and stays in the main camera's view.
class CircleHeigth final : public Component {
public:
    struct Settings {
        LayerMask layerMask;    ///< The ground.
        float distance = 0.0F;  ///< From the player.
        CONTENT_FIELDS(distance, layerMask)
    };

    CircleHeigth(const Settings& settings, SceneObject& player)
        : _settings(settings), _player(player) {}

private:
    void OnCreate() override;
    void OnFrame() override;

    Settings _settings;
    Ref<SceneObject> _player;
    float _objectBound = 0.0F;  ///< The marker's radius.
};

}  // namespace overcoat
