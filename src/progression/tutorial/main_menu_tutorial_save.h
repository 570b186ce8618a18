#pragma once

#include <array>

#include "platform/core/ref.h"

namespace overcoat {

class BattlePass;
class LootboxSlot;
class MultiplyLootSO;

/// The steps of the menu's tutorial, in order. Each is stored under its own name.
enum class MenuStep {
    IsTutorialStart,
    IsLootboxClickInBattlePass,
    IsPistolUpgraded,
    IsLootboxReceived,
    IsLootboxTimerStart,
    IsLootboxOpen,
    IsLootboxGetted,
    IsBazookaSelected,
    IsHpSelected,
    Count,
};

/// Which steps of the menu's tutorial are done. Until `TutorialStart` has loaded them, none is.
class MainMenuTutorialSave {
public:
    /// What shows that a step is done although it was never stored.
    struct Links {
        Ref<MultiplyLootSO> pistolSO;
        Ref<MultiplyLootSO> bazookaSO;
        Ref<MultiplyLootSO> healthLootSO;
        Ref<LootboxSlot> firstLootBoxSlot;
        Ref<BattlePass> battlePass;
    };

    explicit MainMenuTutorialSave(Links links) : _links(std::move(links)) {}

    bool IsDone(MenuStep step) const { return _done.at(static_cast<std::size_t>(step)); }
    void TutorialStart();
    void WhenLootboxClickedOnBattlePass();
    void WhenPistolUpgraded();
    void WhenLootboxReceived();
    void WhenLootboxTimerStart();
    /// An opened box needs no timer any more, so that step is done with it.
    void WhenLootboxOpen();
    void WhenLootboxGetted();
    void WhenBazookaSelected();
    void WhenHPSelected();
    void ResetSave();

private:
    static constexpr std::size_t kSteps = static_cast<std::size_t>(MenuStep::Count);

    bool& Flag(MenuStep step) { return _done.at(static_cast<std::size_t>(step)); }
    void Complete(MenuStep step, const char* name);
    void Load();
    void FillToNormalSubsequence();
    void Save() const;

    Links _links;
    std::array<bool, kSteps> _done{};
};

}  // namespace overcoat
