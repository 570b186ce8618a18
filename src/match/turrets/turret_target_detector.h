#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

class ITargetable;
class Turret;

/// Looks for an enemy at intervals, and starts or stops the turret's turning and firing.
class TurretTargetDetector : public Component {
public:
    struct Settings {
        float targetDetectRate = 1.0F;  ///< Seconds between two searches.

        CONTENT_FIELDS(targetDetectRate)
    };

    explicit TurretTargetDetector(const Settings& settings) : _settings(settings) {}

    void Init(Turret& turret);
    void SetDetectDistance(float distance) { _targetDetectDistance = distance; }
    /// The cosine of the widest bearing from the object's -X at which it sees anything.
    void SetDetectDot(float dot) { _detectDot = dot; }

    ITargetable* Target() const { return _target.Get(); }
    bool IsTargetDetected() const { return Target() != nullptr; }
    /// 0 for a target at the turret, and 1 or more for one near the end of its range.
    float TargetNearAmount() const;

private:
    void OnFrame() override;
    void DetectTarget();

    Settings _settings;
    Ref<Turret> _turret;
    Ref<ITargetable> _target;
    float _targetDetectDistance = 0.0F;
    float _detectDot = -1.0F;
    float _detectTime = 0.0F;  ///< When the next search is due.
};

}  // namespace overcoat
