#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"
#include "progression/ui_parts.h"
#include "weapons/weapon_type.h"

namespace overcoat {

class LootInfoPanelView;
class MultiplyLootSO;
class ShopCard;

/// The shop's grid of gun cards, of which at most one is selected.
class CardGrid : public Component {
public:
    static constexpr int kColumns = 3;
    static constexpr float kRowHeight = 260.0F;
    static constexpr float kMargin = 47.0F;  ///< The grid's height beyond its rows.

    struct Links {
        Ref<SceneObject> availableItemGroup;
        Ref<ui::RectTransform> openField;  ///< Takes the height of the rows.
        std::function<ShopCard&(SceneObject& parent, const MultiplyLootSO& loot)> cardInstance;
        Ref<LootInfoPanelView> lootInfoPanelView;
        std::vector<Ref<MultiplyLootSO>> loots;  ///< In the order shown.
    };

    explicit CardGrid(Links links) : _links(std::move(links)) {}

    /// Shows the guns collected so far.
    void RefreshCards();
    /// Selects the card of that gun, if it is in the shop.
    void SelectCardByWeaponType(WeaponType type);
    void OnCardSelected(ShopCard& card);
    /// Throws when no card has that gun.
    ShopCard& CardOf(WeaponType type) const;

private:
    void OnAttach() override;
    /// Selects the gun in hand; later selections come from taps.
    void OnFirstFrame() override;

    Links _links;
    std::vector<Ref<ShopCard>> _cards;
    Ref<ShopCard> _clickedCard;
};

}  // namespace overcoat
