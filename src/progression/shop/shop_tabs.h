#pragma once

#include "platform/math/color.h"
#include "platform/ui/controls/control.h"
#include "progression/ui_parts.h"

namespace overcoat {

class CardGrid;

namespace ui {
class ScrollView;
}

/// Shows one field of slots at a time in the shop's scroll view.
class SlotFields {
public:
    explicit SlotFields(Ref<ui::ScrollView> scrollRect) : _scrollRect(std::move(scrollRect)) {}

    void ShowSlotsField(ui::RectTransform& field);
    /// Back to the top.
    void ResetRect() const;

private:
    Ref<ui::ScrollView> _scrollRect;
    Ref<ui::RectTransform> _currentSlotsField;
};

/// The look of one tab, and the field that it stands for.
class ShopTab : public Component {
public:
    struct Links {
        Ref<ui::Text> tabText;
        Ref<SceneObject> tabSelector;
        Ref<ui::RectTransform> slotsField;
        Ref<CardGrid> cardGrid;  ///< Only the gun tab has one.
    };

    ShopTab(Color defaultColor, Color selectColor, Links links);

    void SelectTab();
    void UnSelectTab();
    ui::RectTransform& SlotsField() const { return *_links.slotsField; }

private:
    Color _defaultColor;
    Color _selectColor;
    Links _links;
};

/// The shop's tab bar. Every opening of the shop chooses its tab.
class ShopTabs : public Component {
public:
    struct Links {
        Ref<ShopTab> bodyTab;
        Ref<ShopTab> gunTab;
    };

    explicit ShopTabs(SlotFields slotFields) : _slotFields(std::move(slotFields)) {}
    void Link(Links links) { _links = std::move(links); }

    void SelectTab(ShopTab& tab);
    void OpenSkinTab() { SelectTab(*_links.bodyTab); }
    void OpenWeaponTab() { SelectTab(*_links.gunTab); }

private:
    SlotFields _slotFields;
    Links _links;
    Ref<ShopTab> _currenTab;
};

/// Selects its tab when it is tapped while interactable.
class TabHandler final : public ui::Control {
public:
    TabHandler(ShopTabs& tabs, ShopTab& tab) : _tabs(tabs), _tab(tab) {}

    void OnPointerClick(const ui::PointerEvent& event) override;

private:
    Ref<ShopTabs> _tabs;
    Ref<ShopTab> _tab;
};

}  // namespace overcoat
