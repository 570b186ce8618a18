#pragma once

#include <string>
#include <vector>

#include "progression/ui_parts.h"

namespace overcoat {

/// The part of a character that an item dresses.
enum class SkinPart { Body, Head };
enum class ItemRarity { Common, Rare, Special };
enum class ItemPriceType { Money, Reward, WinsCount };

/// One skin on sale.
struct ShopItem {
    SkinPart part = SkinPart::Body;
    int itemID = 0;        ///< Also the id of the skin on the character's model.
    std::string itemName;  ///< For events.
    std::string title;     ///< For the player.
    ItemRarity itemRarity = ItemRarity::Common;
    ItemPriceType itemPriceType = ItemPriceType::Money;
    int price = 0;  ///< Coins, adverts or wins. An item without a price is owned from the start.
    ui::SpriteRef itemImage;
    ui::SpriteRef slotBackground;
};

using ItemsContainer = std::vector<ShopItem>;

}  // namespace overcoat
