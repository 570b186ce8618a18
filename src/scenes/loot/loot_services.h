#pragma once

#include "platform/core/ref.h"

namespace overcoat {

class BoxContainer;
class CamerasController;
class LightSettings;
class LootBox;
class LootContainer;
class LootboxSlotsController;
class SceneObject;
class ShopPurchaseData;
class Wallet;
class WinCounter;

struct LootNeeds {
    Ref<LootContainer> table;
    Ref<WinCounter> winCounter;
    Ref<CamerasController> cameras;
    Ref<LightSettings> lightSettings;
};

struct LootServices {
    Ref<LootContainer> table;
    Ref<Wallet> wallet;
    Ref<ShopPurchaseData> purchaseData;
    Ref<LootboxSlotsController> slots;  ///< The menu adds the slots themselves.
    Ref<BoxContainer> boxContainer;
    Ref<LootBox> lootBox;
    Ref<SceneObject> lootBoxScene;  ///< The box stage, which is off during a match.
};

/// What the menu and the result screen share: the wallet, `GameTime` and the box stage.
LootServices BuildLootServices(SceneObject& parent, const LootNeeds& needs);

}  // namespace overcoat
