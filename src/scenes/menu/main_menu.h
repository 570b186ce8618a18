#pragma once

#include "scenes/loot/loot_services.h"
#include "scenes/menu/gun_info_panel.h"
#include "scenes/menu/menu_stage.h"
#include "scenes/menu/shop_panel.h"

namespace overcoat {

class CharcterStatsManager;
class HealthView;
class MainMenuController;

struct MenuNeeds {
    LootServices loot;
    Ref<CamerasController> cameras;
    Ref<CharcterStatsManager> stats;
};

struct MainMenu {
    Ref<MainMenuController> controller;  ///< On the object that holds all the rest.
    MenuStage stage;
    Ref<SceneObject> screen;  ///< The safe area of the menu's canvas.
    Ref<SceneObject> popups;  ///< The canvas of its dialogs.

    Ref<SceneObject> trackSocket;  ///< Top middle: the small track panel.
    Ref<SceneObject> gunSocket;    ///< Holds the control "guns".
    Ref<SceneObject> boxSlots;     ///< Its children are the slots' sockets.
    Ref<HealthView> health;
    ShopPanel shop;
    GunInfoPanel gunInfo;
};

/// The screen between matches, shown.
MainMenu BuildMainMenu(SceneObject& parent, const MenuNeeds& needs);

}  // namespace overcoat
