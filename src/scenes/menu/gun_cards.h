#pragma once

namespace overcoat {

class CardGrid;
class LootContainer;
class LootInfoPanelView;
class SceneObject;

/// The grid of gun cards, as the content of a vertical scroll view. A card is the control
/// "gun-" and its weapon's name in lower case; the selected one has "gun-upgrade" or "gun-info".
CardGrid& BuildGunCards(SceneObject& scrollView, const LootContainer& table,
                        LootInfoPanelView& infoPanel);

}  // namespace overcoat
