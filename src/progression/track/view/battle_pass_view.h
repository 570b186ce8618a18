#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"
#include "progression/track/track_plan.h"

namespace overcoat {

/// The track's scrolling picture: a bar with a mark and a reward after each item, and the player's
/// cups riding on it.
class BattlePassView : public Component {
public:
    /// The rectangles lie in `content`, anchored at its left edge.
    struct Links {
        Ref<ui::RectTransform> content;
        Ref<ui::RectTransform> bar;
        Ref<ui::RectTransform> fill;  ///< Grows from the bar's left end.
        Ref<ui::RectTransform> cupPlayerPanel;
        Ref<ui::Text> playerCupText;
        /// The button of each item but the endless one.
        std::function<ItemView&(SceneObject& content, const BattlePassItem& item)> itemUIPanel;
        Ref<ItemView> finalEndlessItem;  ///< Stays where it was built.
        std::function<SliderSeparator&(SceneObject& content, const BattlePassItem& item)> separator;
    };

    /// `widthPartRect` is the length of an item on the bar, in canvas units.
    BattlePassView(float widthPartRect, Links links)
        : _widthPartRect(widthPartRect), _links(std::move(links)) {}

    /// How far `cups` go on the stretch between two totals, at most 1.
    static float FromCupsToRectPercent(int cups, int previous, int next);

    /// Builds each item's button and mark, and ticks those that were claimed.
    void Init(const TrackItems& items);
    /// Draws the bar and the marker as far as the item that is filling.
    void Fill(const BattlePassItem& active);
    /// Marks an item as complete.
    void AddItemToGoldenPanel(const BattlePassItem& item);
    void RemoveItemFromGoldenPanel(const ItemView& view);

private:
    void OnFrame() override;
    void Place(BattlePassItem& item);

    float _widthPartRect;
    Links _links;
    std::vector<Ref<ItemView>> _goldenItemPanel;  ///< The buttons that pulse.
};

}  // namespace overcoat
