#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

/// The menu character's turntable: a finger turns it, and it eases back when let go.
class MenuCharacterRotator : public Component {
public:
    struct Settings {
        Quat inMenuRotation;
        Quat inShopRotation;
        CONTENT_FIELDS(inMenuRotation, inShopRotation)
    };

    explicit MenuCharacterRotator(const Settings& settings)
        : _settings(settings), _defaultRotation(settings.inMenuRotation) {}

    void OnStartRotate() { _isRotateByPlayer = true; }
    void OnStopRotate() { _isRotateByPlayer = false; }
    /// `offset` is in degrees.
    void OnRotate(float offset);

    void SetShopRotation() { _defaultRotation = _settings.inShopRotation; }
    void SetMenuRotation() { _defaultRotation = _settings.inMenuRotation; }

private:
    void OnFrame() override;

    Settings _settings;
    Quat _defaultRotation;
    bool _isRotateByPlayer = false;
};

}  // namespace overcoat
