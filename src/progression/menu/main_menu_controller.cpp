/*
 * Wires the menu's buttons to the shop and drives the switch in both directions. Opening acts at
 * once on the shop, the camera, the character and the menu widgets. Closing starts the panel's
 * slide, and the widgets come back only when ShopMover reports that the slide has ended.
 */
#include "progression/menu/main_menu_controller.h"

#include "characters/controls/character_rotation_field.h"
#include "foundation/sound/sound_controller.h"
#include "match/cameras/camera_mover.h"
#include "platform/ui/controls/button.h"
#include "progression/menu/button_animator.h"
#include "progression/menu/menu_character_rotator.h"
#include "progression/menu/shop_mover.h"
#include "progression/settings/settings_field.h"
#include "progression/shop/shop_controller.h"
#include "progression/shop/shop_tabs.h"
#include "services/events/analitycs.h"

namespace overcoat {

void MainMenuController::Init() {
    _links.settingsField->Initialize();
    _links.shopMover->Init([this] { ShopClosed(); });
    _links.shopButton->onClick.Add([this] { OpenShop(false); });
    _links.gunButton->onClick.Add([this] { OpenShop(true); });
    _links.shopCloseButton->onClick.Add([this] { CloseShop(); });
    _links.shopController->Init();
}

void MainMenuController::OpenShop(bool withGuns) {
    _isShopOpen = true;
    Analitycs::ShopButtonPressed();
    _links.shopController->OnOpen();
    if (withGuns) {
        _links.shopTabs->OpenWeaponTab();
    } else {
        _links.shopTabs->OpenSkinTab();
    }
    SoundController::Sounds()->PlayButtonSound();
    _links.menuCharacterRotator->SetShopRotation();
    _links.characterRotationField->SetShopPosition();
    for (const Ref<ButtonAnimator>& widget : _links.widgetAnimators) {
        widget->Hide();
    }
    _links.shopController->ShowShop();
    _links.cameraMover->MoveToShop();
    _links.shopMover->Show();
}

void MainMenuController::CloseShop() {
    // Clears the flag and tests its old value in one step, so a second press while the panel
    // slides out returns here and neither restarts the slide nor repeats OnClose.
    if (!std::exchange(_isShopOpen, false)) {
        return;
    }
    _links.shopController->OnClose();
    SoundController::Sounds()->PlayButtonSound();
    _links.characterRotationField->SetMenuPosition();
    _links.menuCharacterRotator->SetMenuRotation();
    _links.cameraMover->MoveToDefault();
    _links.shopMover->Hide();
}

// Called by ShopMover at the end of a slide out. Reopening the shop during that slide turns the
// panel around, and then this call does not come.
void MainMenuController::ShopClosed() {
    for (const Ref<ButtonAnimator>& widget : _links.widgetAnimators) {
        widget->Show();
    }
}

}  // namespace overcoat
