#pragma once

#include <array>

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

namespace ui {
class Text;
}

/// One big number of the match's last seconds.
class CDnum : public Component {
public:
    struct Settings {
        Color textColor;
        float scale = 1.0F;     ///< At rest.
        float maxScale = 2.0F;  ///< Where it starts.
        CONTENT_FIELDS(textColor, scale, maxScale)
    };

    CDnum(const Settings& settings, Ref<ui::Text> text);

    bool IsVisible() const { return _isVisible; }
    /// With `selfHide` it leaves again after a short rest.
    void Show(int number, bool selfHide);
    void Hide();
    void HideFast();

private:
    void OnFrame() override;
    void Advance();
    void SetLook(float scale, float alpha);

    Settings _settings;
    Ref<ui::Text> _text;
    bool _isVisible = false;
    bool _isShow = false;
    bool _isHide = false;
    bool _selfHide = false;
    float _time = 0.0F;
};

/// Two numbers that take turns, so that one can leave while the next arrives.
class CountDown {
public:
    explicit CountDown(std::array<Ref<CDnum>, 2> nums) : _nums(std::move(nums)) {}

    void ShowNum(int secondsLeft);
    void Disable();

private:
    std::array<Ref<CDnum>, 2> _nums;  ///< The next one, then the one shown last.
};

}  // namespace overcoat
