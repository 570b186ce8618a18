/*
 * Holds the tower's paint as a list of layers and copies it to the renderer's properties after
 * each change. The order matters: SetTeam puts the owner first, new teams join at the end, and the
 * loss of the first layer means that the owner has run dry. AddPaint then tells the tower at once,
 * before the layers are shown and before it returns.
 */
#include "match/towers/tower_paint.h"

#include "match/towers/tower.h"
#include "paint/colors/color_container.h"
#include "platform/render/components/renderer.h"

namespace overcoat {
namespace {

// Indexed by a layer's place in the list, not by its team; the colour of each slot is set to match
// in ShowLayers.
constexpr PerTeam<PropertyId> kColorProps{"_Color1", "_Color2", "_Color3", "_Color4"};
constexpr PerTeam<PropertyId> kAmountProps{"_Color1Amount", "_Color2Amount", "_Color3Amount",
                                           "_Color4Amount"};
constexpr PropertyId kFlash = "_Flash";

}  // namespace

void TowerPaint::Init(Tower& tower) {
    _tower = tower;
}

void TowerPaint::SetTeam(Team team) {
    _paintLayers = {{team, 1.0F}};
    ShowLayers();
}

bool TowerPaint::AddPaint(Team team, float amount) {
    if (std::ranges::count(_paintLayers, team, &PaintLayer::team) == 0) {
        _paintLayers.push_back({team, 0.0F});
    }
    bool ownerRanDry = false;
    for (auto layer = _paintLayers.begin(); layer != _paintLayers.end();) {
        if (layer->team == team) {
            layer->amount = std::min(layer->amount + amount, 1.0F);
        } else {
            // Never 0 here, as the list holds this layer and the gaining one. If a third team adds
            // 0.1 to layers of 0.6 and 0.4, each loses 0.05, leaving 0.55, 0.35 and 0.1. The count
            // is read again for each layer, so an erased one no longer takes a share.
            const auto others = static_cast<float>(_paintLayers.size() - 1);
            layer->amount = std::max(layer->amount - amount / others, 0.0F);
        }
        if (layer->team == team || layer->amount > 0.0F) {
            ++layer;
            continue;
        }
        layer = _paintLayers.erase(layer);
        // The erase returns the following layer, which is the beginning only if the first one was
        // removed. The gaining layer is always kept, so GetMaxPaintTeam has a layer to choose
        // from.
        if (layer == _paintLayers.begin()) {
            ownerRanDry = true;
            _tower->NoPaintLeft(GetMaxPaintTeam());
        }
    }
    ShowLayers();
    return ownerRanDry;
}

float TowerPaint::GetAmountOfTeam(Team team) const {
    const auto layer = std::ranges::find(_paintLayers, team, &PaintLayer::team);
    return layer != _paintLayers.end() ? layer->amount : 0.0F;
}

void TowerPaint::SetFlashAmount(float amount) {
    Object().Get<Renderer>().Properties().SetFloat(kFlash, amount);
}

Team TowerPaint::GetMaxPaintTeam() const {
    return std::ranges::max_element(_paintLayers, {}, &PaintLayer::amount)->team;
}

void TowerPaint::ShowLayers() {
    PropertyBlock& properties = Object().Get<Renderer>().Properties();
    for (std::size_t slot = 0; slot < kTeamCount; ++slot) {
        const bool isUsed = slot < _paintLayers.size();
        // Slots past the last layer are set to 0, or the paint of an erased layer would stay
        // visible; their colour can then be left alone.
        properties.SetFloat(kAmountProps[slot], isUsed ? _paintLayers[slot].amount : 0.0F);
        if (isUsed) {
            const Team team = _paintLayers[slot].team;
            properties.SetColor(kColorProps[slot], ColorContainer::Instance()->GetTowerColor(team));
        }
    }
}

}  // namespace overcoat
