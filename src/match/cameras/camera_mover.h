#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

/// Eases the menu camera between its resting place and the shop view.
class CameraMover : public Component {
public:
    struct Settings {
        Vec3 defaultPosition;  ///< Both are local positions.
        Vec3 shopPosition;
        float moveDuration = 0.4F;  ///< Seconds.

        CONTENT_FIELDS(defaultPosition, shopPosition, moveDuration)
    };

    explicit CameraMover(const Settings& settings) : _settings(settings) {}

    void MoveToShop() { Move(_settings.defaultPosition, _settings.shopPosition); }
    void MoveToDefault() { Move(_settings.shopPosition, _settings.defaultPosition); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void Move(Vec3 from, Vec3 to);

    Settings _settings;
    Vec3 _startPos;
    Vec3 _targetPos;
    float _time = 1.0F;  ///< 0..1; the move has ended at 1.
};

}  // namespace overcoat
