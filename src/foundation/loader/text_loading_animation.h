#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

namespace ui {
class Text;
}

/// Counts dots after the word "Loading".
class TextLoadingAnimation final : public Component {
public:
    struct Settings {
        float frequency = 0.4F;  ///< Seconds between changes.
        CONTENT_FIELDS(frequency)
    };

    TextLoadingAnimation(const Settings& settings, ui::Text& text);

private:
    void OnFrame() override;

    Settings _settings;
    Ref<ui::Text> _text;
    std::size_t _index = 0;
    float _time = 0.0F;
};

}  // namespace overcoat
