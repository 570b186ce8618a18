#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

class CharacterRenderer;

/// The white flash and the squash of a hit.
class CharacterFlasher : public Component {
public:
    struct Settings {
        Vec3 flashScale = Vec3::One();  ///< At the height of the squash.
        float flashPhase = 0.5F;        ///< The share of the squash that is white.
        float flashDuration = 0.25F;    ///< Seconds.
        float maxFrequency = 0.25F;     ///< The least seconds from one flash to the next.
        CONTENT_FIELDS(flashScale, flashPhase, flashDuration, maxFrequency)
    };

    struct Links {
        Ref<CharacterRenderer> renderer;
        Ref<SceneObject> squashed;
    };

    CharacterFlasher(const Settings& settings, const Links& links)
        : _settings(settings), _links(links) {}

    void Flash(bool withVibration);
    void DisableFlash();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { DisableFlash(); }

    Settings _settings;
    Links _links;
    float _lastFlashTime = 0.0F;
    float _flashAmount = 0.0F;  ///< Progress in 0..1.
    bool _isFlashing = false;
};

}  // namespace overcoat
