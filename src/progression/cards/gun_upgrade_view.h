#pragma once

#include "platform/scene/component.h"
#include "progression/ui_parts.h"

namespace overcoat {

class LootContainer;

/// The menu's badge with the number of guns that have the cards for an upgrade. It follows the
/// loot table by itself.
class GunUpgradeView : public Component {
public:
    struct Links {
        Ref<LootContainer> lootContainer;
        Ref<SceneObject> redDot;
        Ref<ui::Text> upgradeCount;
    };

    explicit GunUpgradeView(Links links) : _links(std::move(links)) {}

private:
    void OnAttach() override;
    void RefreshUpgradeStatus();

    Links _links;
};

}  // namespace overcoat
