#pragma once

#include <utility>

#include "platform/core/log.h"
#include "platform/scene/component.h"
#include "progression/shop/shop_item.h"

namespace overcoat {

/// Logs the id of every item of the shop, once, when its object first shows.
class ItemIdDebug : public Component {
public:
    explicit ItemIdDebug(ItemsContainer items) : _items(std::move(items)) {}

private:
    void OnFirstFrame() override {
        for (const ShopItem& item : _items) {
            Log::Info("{} ID: {}", item.itemName, item.itemID);
        }
    }

    ItemsContainer _items;
};

}  // namespace overcoat
