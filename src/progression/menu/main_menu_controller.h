#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "progression/ui_parts.h"

namespace overcoat {

class ButtonAnimator;
class CameraMover;
class CharacterRotationField;
class MenuCharacterRotator;
class SettingsField;
class ShopController;
class ShopMover;
class ShopTabs;

/// The shell of the main menu: it shows and hides the menu's object, and opens and closes the shop.
class MainMenuController : public Component {
public:
    struct Links {
        Ref<CameraMover> cameraMover;
        Ref<ShopMover> shopMover;
        Ref<ShopController> shopController;
        Ref<ShopTabs> shopTabs;
        Ref<SettingsField> settingsField;
        Ref<MenuCharacterRotator> menuCharacterRotator;
        Ref<CharacterRotationField> characterRotationField;
        Ref<ui::Button> shopButton;
        Ref<ui::Button> gunButton;
        Ref<ui::Button> shopCloseButton;
        /// The widgets that pop out while the shop is open.
        std::vector<Ref<ButtonAnimator>> widgetAnimators;
    };

    explicit MainMenuController(Links links) : _links(std::move(links)) {}

    /// Once, after the settings are loaded and before the loot and the progress are.
    void Init();
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    bool IsShown() const { return Object().IsActive(); }

    void OpenShop(bool withGuns);
    void CloseShop();

private:
    void ShopClosed();

    Links _links;
    bool _isShopOpen = false;
};

}  // namespace overcoat
