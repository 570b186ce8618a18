#pragma once

#include <vector>

#include "paint/team.h"
#include "platform/scene/component.h"

namespace overcoat {

class Tower;

/// The layers of paint in a tower, shown by the renderer on the same object. While the tower
/// stands, the first layer is its owner's and each team has at most one.
class TowerPaint : public Component {
public:
    struct PaintLayer {
        Team team = Team::Neutral;
        float amount = 0.0F;  ///< 0..1.
    };

    void Init(Tower& tower);
    /// Fills it with that team's paint alone.
    void SetTeam(Team team);
    /// The team's layer gains `amount`, and the others share the loss. Returns whether that emptied
    /// the owner's layer.
    bool AddPaint(Team team, float amount);

    float GetAmountOfTeam(Team team) const;
    /// Of the first layer.
    float FillAmount() const { return _paintLayers.empty() ? 0.0F : _paintLayers.front().amount; }
    void SetFlashAmount(float amount);

private:
    /// Of equal layers, the earlier one.
    Team GetMaxPaintTeam() const;
    void ShowLayers();

    Ref<Tower> _tower;
    std::vector<PaintLayer> _paintLayers;
};

}  // namespace overcoat
