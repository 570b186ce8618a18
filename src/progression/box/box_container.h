#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace overcoat {

class CameraView;
class LightSettings;
class LootBox;
class LootboxSlotsController;
class Wallet;

/// The stage on which every loot box is opened. It takes the screen over, and gives it back.
class BoxContainer : public Component {
public:
    /// The slot number of a box that comes from no slot.
    static constexpr int kNoSlot = -1;

    struct Links {
        Ref<CameraView> cameraView;
        Ref<LootboxSlotsController> lootboxSlotsController;
        Ref<LightSettings> lightSettings;
        Ref<Wallet> wallet;
        Ref<LootBox> lootBox;
    };

    void Link(Links links) { _links = std::move(links); }
    /// Has `panel` switched off while a box is open, and on again when the box closes.
    void HideWhileOpen(SceneObject& panel) { _mainManuPanels.emplace_back(panel); }

    bool IsOpen() const { return _isOpen; }

    /// The contents are granted at once; the cards only reveal them.
    void OnOpenBoxButtonClick(int slotNumber, bool isFirstLootboxInHeroWay);
    /// The accept button.
    void CloseLootBox();

private:
    Links _links;
    std::vector<Ref<SceneObject>> _mainManuPanels;
    bool _isOpen = false;
};

}  // namespace overcoat
