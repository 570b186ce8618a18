#pragma once

#include "scenes/ui/kit.h"

namespace overcoat {

class CardGrid;
class LootContainer;
class LootInfoPanelView;
class ShopMover;

struct ShopPanel {
    Ref<ShopMover> mover;
    Ref<SceneObject> tabBar;
    Ref<ui::ScrollView> scroll;
    Ref<CardGrid> cardGrid;
    Ref<SceneObject> closeSocket;  ///< Holds the control "close".
    Ref<ui::Button> close;
};

/// The shop, waiting beyond the right edge of `screen`.
ShopPanel BuildShopPanel(SceneObject& screen, const LootContainer& table,
                         LootInfoPanelView& gunInfo);

}  // namespace overcoat
