/*
 * Switches the shop between tabs that share one scroll view. A tap goes from the handler to
 * ShopTabs, which updates the look of the new and the old tab and has SlotFields swap the content.
 * ShopTabs and SlotFields both remember what is current, and hold nothing until the first choice.
 */
#include "progression/shop/shop_tabs.h"

#include <utility>

#include "foundation/sound/sound_controller.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/text.h"
#include "progression/cards/card_grid.h"

namespace overcoat {

void SlotFields::ShowSlotsField(ui::RectTransform& field) {
    if (_currentSlotsField) {
        _currentSlotsField->Object().SetActive(false);
    }
    _currentSlotsField = field;
    _scrollRect->SetContent(field);
    // Comes after SetContent, so that the new field is the one scrolled to its start.
    ResetRect();
    field.Object().SetActive(true);
}

void SlotFields::ResetRect() const {
    _scrollRect->ScrollToStart();
}

ShopTab::ShopTab(Color defaultColor, Color selectColor, Links links)
    : _defaultColor(defaultColor), _selectColor(selectColor), _links(std::move(links)) {
    // A tab starts unselected with its field hidden, so the first selection has nothing to undo.
    UnSelectTab();
    SlotsField().Object().SetActive(false);
}

void ShopTab::SelectTab() {
    _links.tabText->SetColor(_selectColor);
    if (_links.cardGrid) {
        _links.cardGrid->RefreshCards();
    }
    _links.tabSelector->SetActive(true);
}

void ShopTab::UnSelectTab() {
    _links.tabText->SetColor(_defaultColor);
    _links.tabSelector->SetActive(false);
}

void ShopTabs::SelectTab(ShopTab& tab) {
    // Choosing the open tab again just scrolls to the top, with no sound and no refresh of the
    // cards.
    if (_currenTab == &tab) {
        _slotFields.ResetRect();
        return;
    }
    tab.SelectTab();
    if (_currenTab) {
        SoundController::Sounds()->PlayTabSound();
        _currenTab->UnSelectTab();
    }
    _currenTab = tab;
    _slotFields.ShowSlotsField(tab.SlotsField());
}

void TabHandler::OnPointerClick(const ui::PointerEvent& /*event*/) {
    if (IsUsable()) {
        _tabs->SelectTab(*_tab);
    }
}

}  // namespace overcoat
