#pragma once

#include "match/structures/structure_flasher.h"

namespace overcoat {

class TowerPaint;
class TowerRender;

/// A tower's hit flash, which also moves the flag out of the way of the swelling.
class TowerFlasher : public StructureFlasher {
public:
    struct Links {
        Ref<TowerRender> towerRender;
        Ref<TowerPaint> towerPaint;
        Ref<SceneObject> baseTransform;
        Ref<SceneObject> flagTransform;
    };

    TowerFlasher(const Settings& settings, const Links& links)
        : StructureFlasher(settings, links.baseTransform), _links(links) {}

    /// Takes the flag's present place as its rest.
    void SetDefaultPosition();

private:
    void ShowSwelling(float amount) override;
    void ShowFlash(float amount) override;

    Links _links;
    Vec3 _defaultFlagPosition;
};

}  // namespace overcoat
