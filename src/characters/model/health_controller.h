#pragma once

#include "platform/content/content_fields.h"
#include "platform/math/curve.h"
#include "platform/scene/component.h"

namespace overcoat {

namespace ui {
class Image;
}

/// A health bar on its own, with a paler trail that follows each hit after a moment. With the
/// developer keys on, space hits it and A fills it.
class HealthController final : public Component {
public:
    struct Settings {
        float maxHealth = 100.0F;
        Gradient gradient;  ///< The bar's colour by its fill.
        CONTENT_FIELDS(maxHealth, gradient)
    };

    struct Links {
        Ref<ui::Image> fastFrame;
        Ref<ui::Image> slowFrame;
    };

    HealthController(Settings settings, const Links& links)
        : _settings(std::move(settings)), _links(links) {}

    void Hit(float damageAmount);

private:
    void OnCreate() override { Refill(); }
    void OnFrame() override;

    void Refill();
    void UpdateColors();
    Routine Drain(float trailDelay);
    float Share() const { return _health / _settings.maxHealth; }

    Settings _settings;
    Links _links;
    float _health = 0.0F;
    TaskHandle _healthBarRoutine;
};

}  // namespace overcoat
