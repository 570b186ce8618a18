#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"
#include "progression/track/view/league_badge.h"

namespace overcoat {

class BattlePassItem;
class EndlessBattlePassItem;
class ItemView;
struct BattlePassRevardSO;

/// The menu's small track panel. It pours cups into one item after another, and offers the newest
/// ready reward on a gold plate.
class LittleBattlePass : public Component {
public:
    struct Settings {
        float speed = 0.0F;       ///< Fills a second.
        float shineSpeed = 0.0F;  ///< The shine's units a frame.
        CONTENT_FIELDS(speed, shineSpeed)
    };

    struct Links {
        Ref<ui::Text> playerCupText;
        Ref<ui::Image> nextItemToGet;
        LeagueBadge league;
        Ref<ui::Image> fillImage;
        Ref<ui::Image> fillShadowImage;
        Ref<ui::Button> itemToGetPanel;  ///< The gold plate.
        Ref<ui::Image> itemToGet;
        Ref<SceneObject> shine;
        Ref<Animator> animator;  ///< The plate's.
    };

    LittleBattlePass(const Settings& settings, Links links)
        : _settings(settings), _links(std::move(links)) {}

    ui::Button& GoldPanelButton() const { return *_links.itemToGetPanel; }
    /// The item whose cups the bar shows.
    const BattlePassItem* ActiveBattlePassItem() const { return _activeBattlePassItem.Get(); }

    /// Pours and starts the fill, after which any surplus goes on into the next item.
    void AddCup(BattlePassItem& item, int cups, bool isFastFill);
    /// Ends a running fill, and all that would follow it, at once.
    void FinishFilling();

    /// Shows an item as it stands, and pours nothing.
    void ShowProgress(BattlePassItem& item);
    /// Shows the league of a completed item, and the reward that comes next.
    void ActivateItemsLoad(const BattlePassItem& item);
    /// Offers a reward on the plate, unless it is claimed.
    void GoldPanelLoad(const ItemView& view);
    /// Null hides the plate.
    void SetItemToGet(const BattlePassRevardSO* revard);
    /// After an endless reward was claimed. Once the endless item has nothing more to open, the bar
    /// falls back to `previous`, the last item of the track before it.
    void SetProgressBarZeroValue(const EndlessBattlePassItem& endless, BattlePassItem& previous);

    Event<> onGetReward;        ///< An item is complete.
    Event<> onAnimationFinish;  ///< A fill has ended.
    Event<> onClaim;            ///< The plate was tapped.

private:
    void OnAttach() override;
    void OnFrame() override;
    void OnDisable() override;
    void ShowFill();
    void OnFillingFinish();
    void FinishEndlessFill(EndlessBattlePassItem& endless);
    void ActiveItems();
    void ItemChangingEvent();
    void OnGoldPanelClicked();

    Settings _settings;
    Links _links;
    Ref<BattlePassItem> _activeBattlePassItem;
    ui::SpriteRef _getItemSprite;  ///< What the plate shows once it has turned over.
    Vec3 _nextItemToGetPosition;
    int _freeCups = 0;  ///< The surplus of the running fill.
    float _startFillPosition = 0.0F;
    float _time = 0.0F;
    bool _isAnimation = false;
    bool _isFastFill = false;
};

}  // namespace overcoat
