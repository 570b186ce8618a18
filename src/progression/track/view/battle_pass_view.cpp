/*
 * Lays out the track once, then keeps it in step with the player's cups. `Init` sizes the content
 * and the bar and runs `Place` for each item, which stores the button and the mark in the item
 * itself. `AddItemToGoldenPanel` reads those two fields, so it has to come after `Init`. The list
 * it fills, `_goldenItemPanel`, is what `OnFrame` animates.
 */
#include "progression/track/view/battle_pass_view.h"

#include <algorithm>

#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/saves/loot_saving_controller.h"
#include "progression/track/view/item_view.h"
#include "progression/track/view/slider_separator.h"

namespace overcoat {
namespace {

constexpr float kButtonLift = 60.0F;
/// Items of the track that the content has room for before it is widened.
constexpr float kItemsInView = 3.0F;

}  // namespace

// `cups` counts from `previous`, not from zero: 30 cups between 100 and 150 give 30 / 50 = 0.6. An
// empty stretch gives 1 for cups of 0 or more, so nothing is divided by zero.
float BattlePassView::FromCupsToRectPercent(int cups, int previous, int next) {
    const int stretch = next - previous;
    return cups >= stretch ? 1.0F : static_cast<float>(cups) / static_cast<float>(stretch);
}

void BattlePassView::Init(const TrackItems& items) {
    const auto count = static_cast<float>(items.size());
    // Widens from the present size, so a second `Init` would widen it again. With 85 items it
    // gains the length of 82.
    _links.content->SetWidth(_links.content->Size().x + _widthPartRect * (count - kItemsInView));
    _links.bar->SetWidth(_widthPartRect * count);
    for (const auto& item : items) {
        Place(*item);
    }
}

void BattlePassView::Fill(const BattlePassItem& active) {
    const float share =
        FromCupsToRectPercent(active.CupInto(), active.CupStart(), active.CupFinish());
    const float width = _widthPartRect * (static_cast<float>(active.Level()) + share);
    _links.fill->SetWidth(width);
    _links.cupPlayerPanel->SetAnchoredPosition(
        {_links.bar->AnchoredPosition().x + width, _links.cupPlayerPanel->AnchoredPosition().y});
    _links.playerCupText->SetText(std::to_string(active.ShownCups()));
}

void BattlePassView::AddItemToGoldenPanel(const BattlePassItem& item) {
    // The last item has no mark, as `Place` returns before building one.
    if (item.separatorOnScene) {
        item.separatorOnScene->DisableSeparator();
    }
    if (!item.revards->IsGeted() && std::ranges::count(_goldenItemPanel, item.revards) == 0) {
        _goldenItemPanel.push_back(item.revards);
    }
}

void BattlePassView::RemoveItemFromGoldenPanel(const ItemView& view) {
    // The view's own state decides, so it must be updated before this call. An endless reward with
    // more to claim stays in the list.
    std::erase_if(_goldenItemPanel, [&](const Ref<ItemView>& entry) {
        return entry.Get() == &view && !view.IsReadyToGet();
    });
}

void BattlePassView::OnFrame() {
    for (const Ref<ItemView>& view : _goldenItemPanel) {
        view->SineAnimation();
    }
}

void BattlePassView::Place(BattlePassItem& item) {
    SceneObject& content = _links.content->Object();
    const Vec2 end = _links.bar->AnchoredPosition() +
                     Vec2{_widthPartRect * static_cast<float>(item.Level() + 1), 0.0F};
    if (item.nextBattlePassItem == nullptr) {
        item.revards = _links.finalEndlessItem;
        item.revards->Init(item, false);
        return;
    }
    item.revards = _links.itemUIPanel(content, item);
    item.revards->Init(item, LootSavingController::SaveBattlePassStruct().IsOpened(item.Level()));
    ui::RectTransform::Of(item.revards->Object())
        .SetAnchoredPosition(end + Vec2{0.0F, kButtonLift});
    item.separatorOnScene = _links.separator(content, item);
    item.separatorOnScene->Init(item);
    ui::RectTransform::Of(item.separatorOnScene->Object()).SetAnchoredPosition(end);
}

}  // namespace overcoat
