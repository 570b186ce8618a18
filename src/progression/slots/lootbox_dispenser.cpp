/*
 * Puts a won box into the first empty slot, or offers it for an advert when no slot is empty, and
 * runs the pop-in of its icon and shine. AddLootBox restarts the pop-in by setting _animationTime
 * to 0, and OnFrame carries it to 1. While the offer is up, OnPhysicsStep matches the advert
 * button's look to the advert and the network.
 */
#include "progression/slots/lootbox_dispenser.h"

#include "foundation/math/tween.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/ui/image.h"
#include "progression/box/box_container.h"
#include "progression/slots/advert_wait_look.h"
#include "progression/slots/loot_box_ui_view.h"
#include "progression/slots/lootbox_slots_controller.h"
#include "progression/time/game_time.h"
#include "services/adverts/app_lovin_manager.h"
#include "services/events/analitycs.h"

namespace overcoat {
namespace {

constexpr Vec3 kShineTurnPerFrame{0.0F, 0.0F, -1.0F};
constexpr float kShineOvershoot = 3.0F;

}  // namespace

void LootboxDispenser::OnAttach() {
    OnPanelClose();
}

std::optional<int> LootboxDispenser::FirstEmptySlot() const {
    const LootboxSlotsController& slots = *_links.lootboxSlotsController;
    for (int index = 0; index < slots.SlotCounts(); ++index) {
        if (slots.GetLootboxUIViewByIndex(index).IsEmpty()) {
            return index;
        }
    }
    return std::nullopt;
}

void LootboxDispenser::AddLootBox() {
    _links.lootboxScene->SetActive(true);
    _animationTime = 0.0F;

    const std::optional<int> slot = FirstEmptySlot();
    _isPanelActive = !slot;
    _links.offer->SetActive(_isPanelActive);
    _links.boxImage->SetSprite(slot ? _links.enableSprite : _links.disableSprite);
    if (slot) {
        _links.lootboxSlotsController->AddLootboxToSlot(*slot, false);
        GameTime::Instance()->SaveLootbox(*slot);
    } else {
        _links.adsLook->SetWaiting(true);
    }
}

void LootboxDispenser::OnPanelClose() {
    _isPanelActive = false;
    // At 1 the pop-in counts as ended, so OnFrame leaves the zero scales alone; a lower value
    // would make the box grow back.
    _animationTime = 1.0F;
    _links.lootBoxIcon->SetUniformScale(0.0F);
    _links.lootBoxShine->SetUniformScale(0.0F);
    _links.offer->SetActive(false);
}

void LootboxDispenser::OnADSButtonClick() {
    if (!AppLovinManager::Ad()->IsRewardReady()) {
        return;
    }
    // A video watched to the end pays its box, even if the offer has closed meanwhile.
    const auto onEnd = [this](bool watched) {
        if (watched) {
            OpenNow();
        }
    };
    AppLovinManager::Ad()->ShowRewardedAd(onEnd, "开启宝箱");
}

void LootboxDispenser::OpenNow() {
    // The video can end after the offer has closed, so the scene is switched on rather than taken
    // to be on.
    _links.lootboxScene->SetActive(true);
    _onOpenedNow();
    Analitycs::LootBoxUnlocked("lootbox_open_by_add_win_window", "win_window");
    _links.boxContainer->OnOpenBoxButtonClick(BoxContainer::kNoSlot, false);
    OnPanelClose();
}

void LootboxDispenser::OnLoseButtonClick() {
    _onLoseIt();
    OnPanelClose();
}

void LootboxDispenser::OnFrame() {
    _links.lootBoxShine->Rotate(kShineTurnPerFrame);
    if (_animationTime >= 1.0F) {
        return;
    }
    // With a speed of 2 and frames of 0.02 seconds, each frame adds 0.04 and the pop-in lasts 25
    // frames. The cap makes the last frame draw the exact end.
    _animationTime = std::min(_animationTime + _settings.animationSpeed * Time::Delta(), 1.0F);
    const float bounce = FTween::OutElastic(_animationTime, _settings.lootAmplitude, 1.0F);
    _links.lootBoxShine->SetUniformScale(FTween::OutBack(_animationTime, kShineOvershoot));
    // A scale below zero would mirror the icon, so a dip of the curve is held at 0.
    _links.lootBoxIcon->SetUniformScale(std::max(bounce, 0.0F));
}

void LootboxDispenser::OnPhysicsStep() {
    if (!_isPanelActive) {
        return;
    }
    // Once shown as ready, the button stays so without asking for the advert again; losing the
    // network sends it back to waiting, and then both are needed.
    const bool isReady = !_links.adsLook->IsWaiting() || AppLovinManager::Ad()->IsRewardReady();
    _links.adsLook->SetWaiting(!(isReady && Device::IsInternetReachable()));
}

}  // namespace overcoat
