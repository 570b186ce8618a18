#pragma once

#include "characters/targets/targetable.h"
#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

class Character;

/// Looks at intervals for the target that the player's aim may lock on to.
class TargetDetector : public Component {
public:
    struct Settings {
        float targetDetectRate = 0.1F;  ///< Seconds between searches.
        CONTENT_FIELDS(targetDetectRate)
    };

    explicit TargetDetector(const Settings& settings) : _settings(settings) {}

    void Init(Character& character);
    void StartDetect() { _enableDetector = true; }
    /// The last target stays held.
    void StopDetect() { _enableDetector = false; }
    void DelateTarger() { _target = nullptr; }

    ITargetable* Target() const { return _target.Get(); }
    bool IsTargetDetected() const { return Target() != nullptr; }

private:
    void OnFrame() override;

    Settings _settings;
    Ref<Character> _character;
    Ref<ITargetable> _target;
    float _detectTime = 0.0F;
    bool _enableDetector = false;
};

}  // namespace overcoat
