#pragma once

#include <map>
#include <vector>

#include "foundation/objects/singleton.h"
#include "platform/content/content_fields.h"
#include "weapons/weapon_type.h"

namespace overcoat {

class BazookaTrajectory;
class LineRenderer;
class MeshRenderer;

/// What the player sees of an aim: a line, a mark on the ground, or both.
class AimDisplay {
public:
    struct Colors {
        Color shootColor;
        Color rechargeColor;
        CONTENT_FIELDS(shootColor, rechargeColor)
    };

    /// The line and the mark each take their own pair of colours.
    AimDisplay(const Colors& lineColors, const Colors& markColors, Ref<LineRenderer> line,
               Ref<MeshRenderer> mark);

    /// Lays the line on `arc` from its first point to the mark, in place of its points.
    void DrawArc(BazookaTrajectory& arc, SceneObject& arcStart);

    void SetCanShoot(bool canShoot) const;
    void ShowLine(std::vector<Vec3> points) const;
    void SetLineStartWidth(float width) const;
    void ShowCircle(Vec3 center, float radius) const;
    void ShowFan(Vec3 position, Vec3 direction) const;
    void Hide() const;

private:
    Colors _lineColors;
    Colors _markColors;
    Ref<LineRenderer> _line;
    Ref<MeshRenderer> _mark;
    Ref<BazookaTrajectory> _arc;
    Ref<SceneObject> _arcStart;
};

/// The player's aim displays, one for each charge weapon. Bots aim unseen.
class WeaponAim : public MonoSingleton<WeaponAim> {
public:
    explicit WeaponAim(std::map<WeaponType, AimDisplay> displays)
        : _displays(std::move(displays)) {}

    const AimDisplay& DisplayOf(WeaponType type) const { return _displays.at(type); }

private:
    std::map<WeaponType, AimDisplay> _displays;
};

}  // namespace overcoat
