#pragma once

#include <string>

#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "progression/ui_parts.h"

namespace overcoat {

class ItemView;
class MultiplyLootSO;
class SliderSeparator;

enum class RevardType { MONEY, TOKEN, LOOTBOX, CARDS, GUN };

/// One kind of reward on the track.
struct BattlePassRevardSO {
    /// The reward whose gun the player chooses.
    static constexpr const char* kCardsName = "Cards";

    std::string name;
    RevardType revardType = RevardType::MONEY;
    std::string infoText;
    Color color;  ///< Behind its picture on the track.
    ui::SpriteRef sprite;
    ui::SpriteRef littleBattlepassPanelLootViewSprite;
    Ref<MultiplyLootSO> multiplyLootSO;  ///< The gun of a `GUN` reward.
};

/// A league's label; before the first league it is empty.
struct LeagueComponentView {
    std::string name;
    ui::SpriteRef leagueSprite;

    bool operator==(const LeagueComponentView&) const = default;
};

/// A stretch of the track that fills with cups, and the reward at its end.
class BattlePassItem {
public:
    struct Settings {
        int level = 0;     ///< Its index on the track.
        int cupStart = 0;  ///< The cups of all earlier items.
        int cupToOpen = 0;
        int league = 0;
        LeagueComponentView leagueComponentView;
        bool endsWithLeagueMark = false;
        BattlePassRevardSO revard;
        bool isLargeAmount = false;
    };

    explicit BattlePassItem(Settings settings) : _settings(std::move(settings)) {}
    virtual ~BattlePassItem() = default;

    int Level() const { return _settings.level; }
    int CupStart() const { return _settings.cupStart; }
    int CupToOpen() const { return _settings.cupToOpen; }
    int CupFinish() const { return CupStart() + CupToOpen(); }
    int CupInto() const { return _cupInto; }
    float CupFillPercent() const;
    int League() const { return _settings.league; }
    const LeagueComponentView& LeagueLabel() const { return _settings.leagueComponentView; }
    bool EndsWithLeagueMark() const { return _settings.endsWithLeagueMark; }
    const BattlePassRevardSO& Revard() const { return _settings.revard; }
    int ItemToAdd() const;
    /// The reward's text, after its amount when there is more than one.
    std::string Caption() const;

    virtual bool IsFill() const { return _cupInto >= CupToOpen(); }
    /// The most that a loss can take.
    virtual int CupsAtStake() const { return _cupInto; }
    /// The player's total as screens show it while this item fills.
    virtual int ShownCups() const { return CupStart() + _cupInto; }
    /// Pours cups in, or out when negative. Leaves in `cups` those taken, and returns the surplus.
    virtual int AddCup(int& cups, bool isLoad);

    Ref<ItemView> revards;                  ///< Its button.
    Ref<SliderSeparator> separatorOnScene;  ///< Empty for the endless item.
    BattlePassItem* nextBattlePassItem = nullptr;

protected:
    int _cupInto = 0;

private:
    Settings _settings;
};

/// The last item, which gives its reward again for every further fill.
class EndlessBattlePassItem : public BattlePassItem {
public:
    explicit EndlessBattlePassItem(Settings settings);

    /// Rewards that are ready.
    int CountToOpen() const { return _countToOpen; }
    void AddCountToOpen() { ++_countToOpen; }
    /// Spends cups on a reward.
    void RemoveCup(int cups);

    /// Whether the last pouring made a reward ready.
    bool IsFill() const override { return _isFill; }
    /// Cups that have earned a reward are safe.
    int CupsAtStake() const override;
    /// Claims spend cups, but do not lower this.
    int ShownCups() const override { return CupStart() + _cupIntoToRender; }
    /// Takes everything, yet returns it too. One call readies one reward at most.
    int AddCup(int& cups, bool isLoad) override;

private:
    bool _isFill = false;
    int _countToOpen = 0;
    int _cupIntoToRender;
};

}  // namespace overcoat
