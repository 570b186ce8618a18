#pragma once

#include <vector>

#include "foundation/objects/singleton.h"
#include "progression/tutorial/main_menu_tutorial_save.h"
#include "progression/ui_parts.h"

namespace overcoat {

class LittleBattlePass;
class LootBoxInfoPanel;
class MainMenuController;
class ShopCard;
class TutorialHighlight;
class Wallet;

namespace ui {
class CanvasGroup;
class ScrollView;
}  // namespace ui

/// After the first win, leads the player one control at a time to the first reward of the track and
/// the pistol's first upgrade. Its object stays on during matches, so that no wait is cut short
/// with the menu's buttons off.
class MainMenuTutorial : public SingletonMono<MainMenuTutorial> {
public:
    struct Links {
        Ref<TutorialHighlight> highlight;
        /// Over every button and tab of the menu.
        std::vector<Ref<ui::CanvasGroup>> buttonInteractible;
        Ref<MainMenuController> mainMenu;
        Ref<Wallet> wallet;
        Ref<BattlePass> battlePass;
        Ref<LittleBattlePass> littleBattlePass;
        Ref<ui::ScrollView> allBattlePassItems;
        Ref<ShopCard> pistolCard;
        Ref<MultiplyLootSO> pistol;
        Ref<ui::Button> littlePanelBattlePass;
        Ref<ui::Button> back;
        Ref<ui::Button> shopButton;
        Ref<ui::Button> upgradeGunButton;
        Ref<ui::Button> infoPanelButtonClose;
        Ref<ui::Button> gunShopCloseButton;
        Ref<ui::Button> firstLootBox;
        Ref<ui::Button> startTimerButton;
        Ref<LootBoxInfoPanel> panelBack;  ///< Whether it is open decides where the box stage leads.
        Ref<SceneObject> backPanel;       ///< Shown while the box stage runs.
    };

    MainMenuTutorial(Links links, MainMenuTutorialSave save)
        : _links(std::move(links)), _save(std::move(save)) {}

    /// After a won match: keeps the buttons off while the cups fly in, then starts the tutorial if
    /// it is due.
    void StartTutorial();
    /// Starts or resumes it, once in a run.
    void TutorialClickOnHeroWay();
    /// Leads to the first box's timer, if that step is open.
    void EnableTutorialView();
    /// Points at the lifted control from another side.
    void NextTutorialJustHand(Vec2 handOffset);
    void EnableButtonInteraction() { SetButtonInteraction(true); }
    void DisableButtonInteraction() { SetButtonInteraction(false); }
    void ResetSave() { _save.ResetSave(); }
    MainMenuTutorialSave& TutorialSave() { return _save; }

private:
    using Step = void (MainMenuTutorial::*)();

    void OnCreate() override;
    void OnFirstFrame() override;
    void GameStart();
    void SetButtonInteraction(bool interactable);

    /// Highlights a button. After its own action, a click puts it back and runs `then`.
    void NextTutorial(ui::Button& button, Vec2 handOffset, Action then);
    /// Runs a step after half a second with the buttons off.
    void NextTutorialDelay(Step step);

    void LeadToTrack();
    void LeadToFirstReward();
    void LeadBack();
    void LeadToShop();
    void LeadToPistolCard();
    void LeadToUpgrade();
    void LeadOutOfShop();
    void LeadToTimer();
    /// Takes every tint off the buttons but the box slots', whose tint shows their state.
    void WhitenButtons();

    Links _links;
    MainMenuTutorialSave _save;
    bool _isTutorialStart = false;
};

}  // namespace overcoat
