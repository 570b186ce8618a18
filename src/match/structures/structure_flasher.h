#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

/// The swelling and the white flash of a tower or a turret that is hit.
class StructureFlasher : public Component {
public:
    struct Settings {
        Vec3 flashScale = Vec3::One();  ///< At the height of the swelling.
        float flashPhase = 0.5F;        ///< The share of the swelling that is white.
        float flashYFactor = 4.3F;      ///< How far it rises for each unit of growth in height.
        float flashDuration = 0.25F;    ///< Seconds.
        float maxFrequency = 0.25F;     ///< The least seconds from one flash to the next.

        OPTIONAL_CONTENT_FIELDS(flashScale, flashPhase, flashYFactor, flashDuration, maxFrequency)
    };

    /// Starts a flash if the last one is long enough ago and `position` is in view.
    void Flash(Vec3 position, bool onlyScale);
    void StartFlash();
    void DisableFlash();

protected:
    /// `baseTransform` is the part that swells, which rests at its parent's origin.
    StructureFlasher(const Settings& settings, Ref<SceneObject> baseTransform);

    const Settings& GetSettings() const { return _settings; }
    /// From 0 at rest to 1 at the height of the swelling.
    virtual void ShowSwelling(float amount);
    virtual void ShowFlash(float amount) = 0;

private:
    void OnFrame() override;
    void OnDisable() override;

    Settings _settings;
    Ref<SceneObject> _baseTransform;
    float _lastSlashTime;
    float _flashAmount = 0.0F;  ///< Progress in 0..1.
    bool _isFlashing = false;
    bool _onlyScale = false;
};

}  // namespace overcoat
