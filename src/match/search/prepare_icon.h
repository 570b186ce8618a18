#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

namespace ui {
class Text;
}

/// The spinning circle and the dotted text of a place that waits for its opponent.
class PrepareIcon : public Component {
public:
    struct Settings {
        float changeTextFrequency = 0.3F;  ///< Seconds.
        float rotationSpeed = 1.0F;        ///< Turns a second.
        CONTENT_FIELDS(changeTextFrequency, rotationSpeed)
    };

    PrepareIcon(const Settings& settings, Ref<ui::Text> waiting, Ref<SceneObject> circle);

private:
    void OnEnable() override;
    void OnFrame() override;

    Settings _settings;
    Ref<ui::Text> _waiting;
    Ref<SceneObject> _circle;
    std::size_t _textIndex = 0;
    float _changeTextTime = 0.0F;
    float _rotaionTime = 0.0F;  ///< Turns.
};

}  // namespace overcoat
