#pragma once

#include <vector>

#include "paint/team.h"
#include "platform/scene/component.h"

namespace overcoat {

class MeshRenderer;

/// Gives a gun its team's colour, and a highlight while its carrier is the player's target.
class WeaponRenderer : public Component {
public:
    virtual void SetTeamColor(Team team) = 0;
    void SetSelected();
    void SetUnSelected();

protected:
    /// `outlined` get the highlight, `selectOutlineScale` wide.
    WeaponRenderer(std::vector<Ref<MeshRenderer>> outlined, float selectOutlineScale)
        : _outlined(std::move(outlined)), _selectOutlineScale(selectOutlineScale) {}

private:
    void SetOutline(float scale);

    std::vector<Ref<MeshRenderer>> _outlined;
    float _selectOutlineScale;
};

/// For a gun that shows its paint in glass tanks: all but the pistol and the roller.
class LiquidWeaponRenderer final : public WeaponRenderer {
public:
    struct Links {
        std::vector<Ref<MeshRenderer>> outlined;
        std::vector<Ref<MeshRenderer>> liquids;
    };

    LiquidWeaponRenderer(Links links, float selectOutlineScale)
        : WeaponRenderer(std::move(links.outlined), selectOutlineScale),
          _liquids(std::move(links.liquids)) {}

    void SetTeamColor(Team team) override;

private:
    std::vector<Ref<MeshRenderer>> _liquids;
};

/// The pistol is one mesh, whose second material is its paint.
class PistolRenderer final : public WeaponRenderer {
public:
    PistolRenderer(const Ref<MeshRenderer>& mainRenderer, float selectOutlineScale)
        : WeaponRenderer({mainRenderer}, selectOutlineScale), _mainRenderer(mainRenderer) {}

    void SetTeamColor(Team team) override;

private:
    Ref<MeshRenderer> _mainRenderer;
};

/// The roller takes neither colour nor highlight.
class PaintRollerRenderer final : public WeaponRenderer {
public:
    PaintRollerRenderer() : WeaponRenderer({}, 0.0F) {}

    void SetTeamColor(Team /*team*/) override {}
};

}  // namespace overcoat
