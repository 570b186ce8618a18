#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

namespace ui {
class Text;
}

/// One digit of the respawn countdown, which pops in and shrinks out.
class CounterNum : public Component {
public:
    struct Settings {
        float showDuration = 0.25F;  ///< Seconds.
        float hideDuration = 0.25F;  ///< Seconds.
        float maxScale = 2.0F;       ///< Where the pop-in starts.
        float minScale = 0.2F;       ///< Where the shrinking ends.
        CONTENT_FIELDS(showDuration, hideDuration, maxScale, minScale)
    };

    CounterNum(const Settings& settings, Ref<ui::Text> text);

    void SetNumber(int number);
    void Show();
    void Hide();
    void Disable();

private:
    void OnFrame() override;
    void SetLook(float scale, float alpha);

    Settings _settings;
    Ref<ui::Text> _text;
    float _time = 0.0F;
    bool _isShow = false;
    bool _isHide = false;
};

}  // namespace overcoat
