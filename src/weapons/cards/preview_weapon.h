#pragma once

#include <map>

#include "platform/scene/component.h"
#include "weapons/decor/gun_motions.h"
#include "weapons/weapon_type.h"

namespace overcoat {

/// A gun in the hands of a character on show.
class PreviewWeapon : public Component {
public:
    PreviewWeapon(SceneObject& left, SceneObject& right) : _left(left), _right(right) {}

    /// The grips.
    SceneObject& Left() const { return *_left; }
    SceneObject& Right() const { return *_right; }

    /// Plays that kick whenever the gun is switched on, as if it were cocked.
    void KickWhenShown(SniperRiffleAnimator& kick) { _kick = kick; }

private:
    void OnEnable() override;

    Ref<SceneObject> _left;
    Ref<SceneObject> _right;
    Ref<SniperRiffleAnimator> _kick;
};

/// Shows one of the menu character's guns at a time, at first the pistol.
class PreviewWeaponContainer : public Component {
public:
    using Previews = std::map<WeaponType, Ref<PreviewWeapon>>;

    explicit PreviewWeaponContainer(Previews previews);

    /// A weapon without a preview shows as the pistol.
    PreviewWeapon& EnableWeapon(WeaponType type);

private:
    Previews _previews;
    Ref<PreviewWeapon> _currentWeapon;
};

}  // namespace overcoat
