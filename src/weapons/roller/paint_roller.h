#pragma once

#include "weapons/roller/roller_rotator.h"
#include "weapons/weapon.h"

namespace overcoat {

/// Paints a broad strip from the first drag on, and hurts nobody. Only the player can work it, and
/// it has no card, so no match equips it.
class PaintRoller final : public Weapon {
public:
    struct Settings {
        float radius = 1.0F;          ///< Of a stroke.
        float lenght = 5.1F;          ///< Of a stroke.
        float drawFrequency = 0.05F;  ///< Seconds between strokes.
        RollerRotator::Settings rotator;
        CONTENT_FIELDS(radius, lenght, drawFrequency, rotator)
    };

    PaintRoller(Parts parts, const Settings& settings, const RollerRotator::Links& links);

    void SetOwner(Character& owner) override { BindOwner(owner); }
    void StartAim();

private:
    void OnActiveFrame() override;
    std::unique_ptr<IWeaponInputHandler> MakeInputHandler() override;
    std::unique_ptr<WeaponAI> MakeAI(Bot& bot) override;
    void Paint();

    Settings _settings;
    RollerRotator _rollerRotator;
    bool _isPaint = false;
    float _drawTime = 0.0F;
};

}  // namespace overcoat
