#pragma once

#include "platform/ui/rect_transform.h"

namespace overcoat {

/// The tutorial's pointing hand. Left alone it taps at intervals; it runs on unscaled time.
class Finger final : public ui::Element {
public:
    struct Settings {
        Vec2 defaultShadowPosition{0.8598247F, -21.38069F};
        Vec2 touchShadowPosition{4.675F, -21.38069F};
        Vec3 touchIconRotation{0.0F, 0.0F, 12.54F};   ///< Euler degrees.
        Vec3 touchShadowRotation{0.0F, 0.0F, 4.48F};  ///< Euler degrees.
        Vec3 defaultScale = Vec3::One();
        float delay = 0.8F;       ///< Seconds of rest between its own taps.
        float touchSpeed = 3.0F;  ///< Presses or releases per second.
    };

    struct Links {
        Ref<ui::RectTransform> icon;
        Ref<ui::RectTransform> shadow;
    };

    Finger(const Settings& settings, const Links& links) : _settings(settings), _links(links) {}

    /// Pressed at once.
    void SetTouch() { Snap(true); }
    /// Released at once.
    void SetDeafult() { Snap(false); }
    void Touch() { _isTouching = true; }
    void UnTouch() { _isTouching = false; }

    /// Whether it has been fully pressed since `SetDeafult`.
    bool IsTouch() const { return _isTouch; }
    /// Whether it has been fully released since `SetTouch`.
    bool IsRealese() const { return _isRealese; }

private:
    void OnEnable() override { _delayTime = 0.0F; }
    void OnFrame() override;

    void Snap(bool pressed);
    void SetAmount(float amount);

    Settings _settings;
    Links _links;
    float _touchAmount = 0.0F;  ///< 0 released, 1 pressed.
    float _delayTime = 0.0F;
    bool _isTouching = false;
    bool _isTouch = false;
    bool _isRealese = false;
};

}  // namespace overcoat
