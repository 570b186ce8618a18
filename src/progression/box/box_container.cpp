/*
 * Switches the screen between the menu and the opening of a loot box. Opening activates the box,
 * has it grant its contents, then changes camera and light and hides the registered panels;
 * closing undoes this and clears the box for the next one.
 */
#include "progression/box/box_container.h"

#include "foundation/sound/sound_controller.h"
#include "match/cameras/camera_view.h"
#include "match/cameras/cameras_controller.h"
#include "paint/colors/light_settings.h"
#include "progression/box/loot_box.h"
#include "progression/slots/lootbox_slots_controller.h"
#include "progression/wallet/wallet.h"

namespace overcoat {

void BoxContainer::OnOpenBoxButtonClick(int slotNumber, bool isFirstLootboxInHeroWay) {
    // Set before StartBox, so whatever runs during the opening already sees IsOpen as true.
    _isOpen = true;
    _links.lootBox->Object().SetActive(true);
    // A slotNumber of kNoSlot, -1, makes the box skip saving a slot.
    _links.lootBox->StartBox(*_links.wallet, slotNumber, isFirstLootboxInHeroWay);
    CamerasController::Instance()->EnableLootCamera(true);
    _links.lightSettings->SetBoxLight();
    for (const Ref<SceneObject>& panel : _mainManuPanels) {
        panel->SetActive(false);
    }
    _links.lootboxSlotsController->ChangeOtherStates(LootboxSlotState::EmptySlot);
    SoundController::Sounds()->PlayLootboxSample();
}

void BoxContainer::CloseLootBox() {
    _isOpen = false;
    _links.lightSettings->SetNormalLight();
    _links.cameraView->SetDefaultCameraView();
    for (const Ref<SceneObject>& panel : _mainManuPanels) {
        // Each registered panel is switched on whatever its state was before the opening, so
        // register only panels that belong on the open menu.
        panel->SetActive(true);
    }
    _links.lootBox->Object().SetActive(false);
    _links.lootBox->ResetSelectedLoot();
    CamerasController::Instance()->EnableLootCamera(false);
    SoundController::Sounds()->PlayButtonSound();
}

}  // namespace overcoat
