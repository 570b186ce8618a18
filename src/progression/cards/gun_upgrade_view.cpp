/*
 * Keeps a badge in step with the loot table by recounting after each gun upgrade and each reload,
 * with one refresh on attach to fill it at once.
 */
#include "progression/cards/gun_upgrade_view.h"

#include "platform/ui/text.h"
#include "progression/loot/loot_container.h"

namespace overcoat {
namespace {

constexpr int kLargestShown = 9;

}  // namespace

void GunUpgradeView::OnAttach() {
    LootContainer& table = *_links.lootContainer;
    const Action refresh = [this] { RefreshUpgradeStatus(); };
    for (int index = 0; index < table.LootLenght(); ++index) {
        table.GetGunByIndex(index).SubscribeOnUpgradeEvent(*this, refresh);
    }
    table.onReloaded.Add(*this, refresh);
    refresh();
}

void GunUpgradeView::RefreshUpgradeStatus() {
    const int count = _links.lootContainer->CountOfUpgrade();
    _links.redDot->SetActive(count > 0);
    // Only one digit is shown: 9 appears as "9", 10 as "!".
    _links.upgradeCount->SetText(count <= kLargestShown ? std::to_string(count) : "!");
}

}  // namespace overcoat
