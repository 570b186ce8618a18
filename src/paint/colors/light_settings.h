#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

/// Switches between the daylight of the arenas and the menu, and the light of the loot-box stage.
class LightSettings : public Component {
public:
    struct Settings {
        Color boxSceneAmbientColor;
        int startFogDistance = -2;  ///< Of the loot-box stage, in units from the camera.
        int endFogDistance = 10;

        CONTENT_FIELDS(boxSceneAmbientColor, startFogDistance, endFogDistance)
    };

    struct Links {
        Ref<SceneObject> normalDirectionLight;
        Ref<SceneObject> boxDirectionLight;
    };

    LightSettings(const Settings& settings, Links links)
        : _settings(settings), _links(std::move(links)) {}

    void SetNormalLight();
    void SetBoxLight();

private:
    void OnFirstFrame() override;

    Settings _settings;
    Links _links;
    Color _ambientColor;
};

}  // namespace overcoat
