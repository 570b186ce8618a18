#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "progression/ui_parts.h"

namespace overcoat {

class Wallet;
class WinCounter;

namespace ui {
class CanvasGroup;
class Toggle;
}  // namespace ui

/// A button for 100 coins and a win at once.
class AddMoneyCheat {
public:
    AddMoneyCheat(Ref<Wallet> wallet, Ref<WinCounter> winCounter)
        : _wallet(std::move(wallet)), _winCounter(std::move(winCounter)) {}

    void Press() const;

private:
    Ref<Wallet> _wallet;
    Ref<WinCounter> _winCounter;
};

/// The panel of coins, wins, saves and the advert switch.
class CheatsDebug : public Component {
public:
    struct Links {
        Ref<ui::Text> moneyText;
        Ref<ui::Text> winsText;
        Ref<ui::Text> saveText;
        Ref<ui::Toggle> enableADToggle;
        Ref<Wallet> wallet;
        Ref<WinCounter> winCounter;
    };

    explicit CheatsDebug(Links links);

    void AddMoney();
    void AddWins();
    void ClearSave();

private:
    void OnEnable() override;
    void ShowTexts();

    Links _links;
};

/// Shows and hides its own object.
class DebugMenu : public Component {
public:
    void OpenMenu() { Object().SetActive(true); }
    void CloseMenu();
};

/// Hides the interface for a clean picture. Its controls go on working.
class UIHideCheat : public Component {
public:
    explicit UIHideCheat(std::vector<Ref<ui::CanvasGroup>> groups) : _groups(std::move(groups)) {}

    void Press();

private:
    std::vector<Ref<ui::CanvasGroup>> _groups;
    bool _hide = false;
};

}  // namespace overcoat
