#pragma once

#include "scenes/ui/kit.h"

namespace overcoat {

class CardGrid;
class CharacterSkin;
class LootContainer;
class LootInfoPanelView;
class ShopController;
class ShopMover;
class ShopPurchaseData;
class ShopTabs;
class SkinController;

struct ShopPanel {
    Ref<ShopMover> mover;
    Ref<ShopController> controller;
    Ref<SkinController> skins;
    Ref<ShopTabs> tabs;  ///< The controls "tab-body", "tab-head" and "tab-guns".
    Ref<ui::ScrollView> scroll;
    Ref<CardGrid> cardGrid;
    Ref<ui::Button> close;
};

/// The shop, waiting beyond the right edge of `screen`.
ShopPanel BuildShopPanel(SceneObject& screen, const LootContainer& table,
                         LootInfoPanelView& gunInfo, ShopPurchaseData& purchaseData,
                         CharacterSkin& menuCharacter);

}  // namespace overcoat
