#pragma once

#include "platform/scene/component.h"
#include "progression/cards/card_progress_bar.h"

namespace overcoat {

class ShopCard;
class StatsFiller;
class Wallet;

/// A gun's stats, and its upgrade for cards and coins. It sits on the panel's own object.
class LootInfoPanelView : public Component {
public:
    static constexpr int kPricePerLevel = 120;

    struct Links {
        Ref<Wallet> wallet;
        Ref<ui::Text> level;
        Ref<ui::Text> name;
        Ref<ui::Text> priceText;
        Ref<ui::Image> image;
        Ref<ui::Image> window;  ///< Behind the picture.
        Ref<StatsFiller> damageInfo;
        Ref<StatsFiller> rangeInfo;
        Ref<StatsFiller> speedInfo;
        Ref<StatsFiller> accuracyInfo;
        Ref<StatsFiller> reloadInfo;
        Ref<SceneObject> fillGroup;  ///< The bar and its caption, shown while cards are missing.
        CardProgressBar progress;
        Ref<ui::Button> upgradeButton;
        Ref<ui::Image> buttonImage;
        ui::SpriteRef activeButtonSprite;
        ui::SpriteRef disableButtonSprite;
    };

    explicit LootInfoPanelView(Links links) : _links(std::move(links)) {}

    void OpenLootInfo(MultiplyLootSO& loot, ShopCard& card);
    void Upgrade();
    void Close();

private:
    void RefreshInfo();
    void ShowStats();
    void SetBottomPanel();
    int Price() const;

    Links _links;
    Ref<ShopCard> _shopCard;
    Ref<MultiplyLootSO> _lootSO;
};

}  // namespace overcoat
