#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "progression/track/player_battle_pass.h"
#include "progression/track/track_plan.h"

namespace overcoat {

class BattlePassView;
class CardPanel;
class CupParticles;
class LittleBattlePass;
class RevardPanel;

/// The reward track, or hero way: it restores itself from the stored cups, takes in those of each
/// match and runs the claims. Its object is switched with the menu.
class BattlePass : public Component {
public:
    struct Links {
        Ref<LittleBattlePass> littleBattlePass;
        Ref<CupParticles> cupParticles;
        Ref<SceneObject> mainBattlePassPanel;
        Ref<BattlePassView> battlePassView;
        Ref<RevardPanel> revardPanel;
        Ref<CardPanel> cardPanel;
    };

    /// `cupAddTest` is what the developer's space key gives.
    BattlePass(const TrackPlan& plan, int cupAddTest, Links links);

    /// The index of the item that cups pour into.
    int Level() const { return _level; }
    BattlePassItem& CurrentItem() const { return Item(_level); }
    /// Throws on an index beyond the track.
    BattlePassItem& Item(int level) const {
        return *_battlePassItems.at(static_cast<std::size_t>(level));
    }
    const PlayerBattlePass& Player() const { return _playerBattlePass; }

    /// Takes a match's cups: a gain flies in first, and a loss counts at once.
    void AddCoin(int cups);
    /// Claims the newest reward that is ready, if any is.
    void OnLastItemBuyClick();
    void OnPanelOpen();
    void OnPanelClose();

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

    void Subscribe();
    void Unsubscribe();
    void Load();
    void LoadCupAndBattlePass(int total);
    void OnActivateItem();
    void OnCupFlyFinish(bool isFastFill);
    /// Pours whatever is still in the air or on its way through the items.
    void FinishIntake();
    void OnItemClickBuy(ItemView& view);
    void SpendEndlessCups(EndlessBattlePassItem& endless);
    void RemoveItemView(ItemView& view);
    Routine ShowNewestReward();

    Links _links;
    int _cupAddTest;
    TrackItems _battlePassItems;
    PlayerBattlePass _playerBattlePass;
    std::vector<Ref<ItemView>> _itemsToGet;  ///< Ready and unclaimed, oldest first.
    std::optional<int> _cupToAdd;            ///< Set until they are poured.
    int _level = 0;
    bool _isLoaded = false;
    bool _isSubscribe = false;
};

}  // namespace overcoat
