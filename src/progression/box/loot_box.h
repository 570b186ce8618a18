#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "progression/box/box_contents.h"

namespace overcoat {

class CardShooter;
class LootBoxAnimator;
class Wallet;

/// The box on the stage: it counts the boxes opened, and grants and saves what each holds.
class LootBox : public Component {
public:
    struct Links {
        Ref<LootBoxAnimator> boxAnimator;
        Ref<CardShooter> cardShooter;
        Ref<LootContainer> lootContainer;
    };

    explicit LootBox(Links links) : _links(std::move(links)) {}

    void StartBox(Wallet& wallet, int slotNumber, bool isFirstLootboxInHeroWay);
    /// Clears the cards away and lets their records be drawn again.
    void ResetSelectedLoot();
    /// Forgets how many boxes have been opened.
    void ResetSave();

private:
    Links _links;
    std::vector<DealtLoot> _lootsToGet;
};

}  // namespace overcoat
