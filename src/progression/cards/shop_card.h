#pragma once

#include "platform/scene/component.h"
#include "progression/cards/card_progress_bar.h"

namespace overcoat {

class CardGrid;
class GunSO;
class LootInfoPanelView;
class ShopCardAnimation;

/// A gun's card in the shop. Tapping it puts that gun in the player's hands.
class ShopCard : public Component {
public:
    struct Links {
        Ref<ui::Image> itemImage;
        Ref<SceneObject> selectedBackgroundPanel;
        Ref<SceneObject> backGroundPanel;
        Ref<SceneObject> upgradeButton;  ///< The selected card shows one of these two.
        Ref<SceneObject> infoButton;
        Ref<ui::Text> name;
        Ref<ui::Text> level;
        Ref<SceneObject> upperShine;
        CardProgressBar progress;
        Ref<ShopCardAnimation> animation;
    };

    explicit ShopCard(Links links) : _links(std::move(links)) {}

    void Init(CardGrid& grid, LootInfoPanelView& infoPanel);
    void SetLootInfo(MultiplyLootSO& loot);
    /// Shows the back of the loot's card in place of its picture.
    void SetSecretSide(const MultiplyLootSO& loot);
    void RefreshView();

    GunSO& Gun() const;
    SceneObject& UpgradeButton() const { return *_links.upgradeButton; }

    void OnButtonClick(bool isSound);
    void OnButtonClickWithoutInfoButtonShow(bool isSound);
    void UnSelected();
    /// Celebrates, and selects the card afresh.
    void WhenUpgrade();
    void InfoClick();

private:
    void ShowButtons(bool shown);

    Links _links;
    Ref<CardGrid> _cardGrid;
    Ref<LootInfoPanelView> _infoPanel;
    Ref<MultiplyLootSO> _lootInfo;
    bool _isSelected = false;
};

}  // namespace overcoat
