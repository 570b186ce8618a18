#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

class TurretShooter;

/// Can kick its object back and forth once, after which the turret follows its target again.
class TurretBarrel : public Component {
public:
    struct Settings {
        Vec3 defaultPos;
        Vec3 shootPos;
        float moveDuration = 0.2F;  ///< Seconds.

        CONTENT_FIELDS(defaultPos, shootPos, moveDuration)
    };

    TurretBarrel(const Settings& settings, Ref<TurretShooter> shooter)
        : _settings(settings), _turretShooter(std::move(shooter)) {}

    void Move();

private:
    void OnFrame() override;

    Settings _settings;
    Ref<TurretShooter> _turretShooter;
    float _time = 0.0F;  ///< Progress in 0..1.
    bool _isMove = false;
};

}  // namespace overcoat
