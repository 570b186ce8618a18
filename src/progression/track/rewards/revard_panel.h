#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "progression/ui_parts.h"

namespace overcoat {

class Animator;
class BattlePassItem;
class BoxContainer;
class HealthView;
class LootContainer;
class MultiplyLootSO;
class Wallet;

namespace BattlePassSpace {
class Card;
}

/// Grants a claimed reward of the track and shows it. A loot box has its own stage instead.
class RevardPanel : public Component {
public:
    struct Links {
        Ref<BoxContainer> boxContainer;
        Ref<Wallet> wallet;
        Ref<LootContainer> lootContainer;
        Ref<HealthView> healthView;
        Ref<Animator> animator;
        Ref<SceneObject> itemGroup;  ///< Holds the shine and the next two.
        Ref<ui::Image> revardImage;
        Ref<ui::Text> revardInfo;
        Ref<BattlePassSpace::Card> card;
        Ref<ui::Image> backShineRenderer;
        ui::SpriteRef moneyShineSprite;
        ui::SpriteRef tokenShineSprite;
        std::vector<Ref<SceneObject>> items;  ///< Behind the panel, and hidden while it shows.
    };

    explicit RevardPanel(Links links) : _links(std::move(links)) {}

    void OpenRevardPanel(const BattlePassItem& item);
    /// Only shows.
    void ShowGunItem(MultiplyLootSO& loot);
    void Close();

private:
    void GetRevard(const BattlePassItem& item);
    void Open(bool withGun);
    void SetActiveBackItems(bool active);

    Links _links;
};

}  // namespace overcoat
