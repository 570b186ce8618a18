#pragma once

#include "paint/colors/liquid.h"
#include "platform/content/content_fields.h"

namespace overcoat {

/// Keeps the paint in a tower rocking.
class TowerPaintAnimator : public Liquid {
public:
    struct Settings {
        float maxWobble = 0.0F;  ///< The steepest slope of the layers.
        float speed = 1.0F;      ///< Radians per second.

        CONTENT_FIELDS(maxWobble, speed)
    };

    explicit TowerPaintAnimator(const Settings& settings) : _settings(settings) {}

private:
    void OnFrame() override;

    Settings _settings;
};

}  // namespace overcoat
