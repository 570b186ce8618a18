#pragma once

#include "platform/scene/component.h"

namespace overcoat {

namespace ui {
class Dropdown;
class Toggle;
}  // namespace ui

/// Fills a drop-down with the guns, and lets it choose the player's.
class PlayerWeaponDebug : public Component {
public:
    explicit PlayerWeaponDebug(ui::Dropdown& dropDown);

private:
    void OnEnable() override;

    Ref<ui::Dropdown> _dropDown;
};

/// Forces one gun on every bot, or lets them draw from all; never both.
class BotWeaponDebug : public Component {
public:
    struct Links {
        Ref<ui::Dropdown> dropDown;
        Ref<ui::Toggle> enableOneToggle;
        Ref<ui::Toggle> enableAllToggle;
    };

    explicit BotWeaponDebug(Links links);

private:
    void OnEnable() override;
    void SetOneToggle(bool isOn);
    void SetAllToggle(bool isOn);

    Links _links;
};

}  // namespace overcoat
