/*
 * Links the shared hit flash to a turret: the base class gets the settings and `baseTransform`,
 * and the strength that reaches `ShowFlash` is passed on to the turret's renderer.
 */
#pragma once

#include "match/structures/structure_flasher.h"
#include "match/turrets/turret_renderer.h"

namespace overcoat {

/// A turret's hit flash.
class TurretFlasher : public StructureFlasher {
public:
    struct Links {
        Ref<TurretRenderer> turretRenderer;
        Ref<SceneObject> baseTransform;
    };

    TurretFlasher(const Settings& settings, const Links& links)
        : StructureFlasher(settings, links.baseTransform), _turretRenderer(links.turretRenderer) {}

private:
    void ShowFlash(float amount) override { _turretRenderer->SetFlashAmount(amount); }

    Ref<TurretRenderer> _turretRenderer;
};

}  // namespace overcoat
