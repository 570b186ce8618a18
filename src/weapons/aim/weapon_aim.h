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

    /// A circle's node is scaled by this for each unit of its radius; what it draws spans
    /// 1 / `kCircleScale` units from its middle at a scale of 1.
    static constexpr float kCircleScale = 0.15F;

    /// The line and the mark each take their own pair of colours. `markNode` is what is placed
    /// and scaled: `mark`'s object or one of its parents.
    AimDisplay(const Colors& lineColors, const Colors& markColors, Ref<LineRenderer> line,
               Ref<MeshRenderer> mark, Ref<SceneObject> markNode);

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
    Ref<SceneObject> _markNode;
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
