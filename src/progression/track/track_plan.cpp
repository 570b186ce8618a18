/*
 * Builds the whole track from a few constants. For each item number the helpers give the cost, the
 * reward's index and the league label, and BuildItems() joins the items so that each starts at the
 * cup total where the one before ends. An endless item closes the list, and only then are the
 * items linked.
 */
#include "progression/track/track_plan.h"

namespace overcoat {
namespace {

// Items are numbered from 1 here.
constexpr int kItemsPerLeague = 4;
constexpr int kItemsPerStep = 12;
constexpr int kStarterCups = 10;
constexpr int kEndlessExtraCups = 100;
constexpr std::array kLeagueNames{"I", "II", "III"};
constexpr std::array<std::size_t, 4> kStarterRevards{0, 2, 1, 8};
/// The first half comes in small amounts, the second in large ones.
constexpr std::array<std::size_t, 8> kRevardCycle{0, 1, 2, 3, 2, 0, 3, 1};
constexpr int kStarterItems = static_cast<int>(kStarterRevards.size());

struct GunItem {
    int number;
    std::size_t revard;
};
// These win over the cycle: item 16 gets index 9, though its place in the cycle would give 1.
constexpr std::array<GunItem, 2> kLaterGuns{{{16, 9}, {28, 10}}};

int CupsOf(int number) {
    constexpr int kLeagueSurcharge = 7;  // An item that ends a league takes a seventh more.
    constexpr int kCupsPerStep = 10;
    constexpr int kBaseCups = 20;
    if (number <= kStarterItems) {
        return kStarterCups;
    }
    int steps = 2 * (number / kItemsPerStep);
    if (number % kItemsPerLeague == 0) {
        // The surcharge rounds down to whole steps and is 0 below item 48. There 8 steps become 9,
        // or 110 cups, against 100 for item 49.
        steps += steps / kLeagueSurcharge;
    }
    return kCupsPerStep * steps + kBaseCups;
}

std::size_t PlaceInCycle(int number) {
    return static_cast<std::size_t>(number - 1) % kRevardCycle.size();
}

std::size_t RevardOf(int number) {
    for (const GunItem& gun : kLaterGuns) {
        if (gun.number == number) {
            return gun.revard;
        }
    }
    return number <= kStarterItems ? kStarterRevards.at(PlaceInCycle(number))
                                   : kRevardCycle.at(PlaceInCycle(number));
}

LeagueComponentView LabelOf(int league, const TrackPlan& plan) {
    if (league == 0) {
        return {};
    }
    // Leagues run through the names before they take the next sprite: league 4 has index 3, so
    // name "I" and sprite 1.
    const auto index = static_cast<std::size_t>(league - 1);
    return {kLeagueNames.at(index % kLeagueNames.size()),
            plan.leagueSprites.at(index / kLeagueNames.size())};
}

}  // namespace

TrackItems TrackPlan::BuildItems() const {
    TrackItems items;
    for (int number = 1; number <= kLevelCount; ++number) {
        // Items 1 to 3 have league 0 and no label; item 4 ends with the first mark, and items 4 to
        // 7 carry league 1. Items 5 to 8 are the first with large amounts.
        items.push_back(std::make_unique<BattlePassItem>(BattlePassItem::Settings{
            .level = number - 1,
            .cupStart = items.empty() ? 0 : items.back()->CupFinish(),
            .cupToOpen = CupsOf(number),
            .league = number / kItemsPerLeague,
            .leagueComponentView = LabelOf(number / kItemsPerLeague, *this),
            .endsWithLeagueMark = number % kItemsPerLeague == 0,
            .revard = revards.at(RevardOf(number)),
            .isLargeAmount = PlaceInCycle(number) >= kRevardCycle.size() / 2,
        }));
    }
    // Refers to the item and not to its slot, so it stays valid when push_back() moves the slots.
    const BattlePassItem& last = *items.back();
    items.push_back(std::make_unique<EndlessBattlePassItem>(BattlePassItem::Settings{
        .level = kLevelCount,
        .cupStart = last.CupFinish(),
        .cupToOpen = last.CupToOpen() + kEndlessExtraCups,
        .league = last.League(),
        .leagueComponentView = last.LeagueLabel(),
        .revard = revards.front(),
    }));
    for (std::size_t index = 1; index < items.size(); ++index) {
        // A plain pointer to an item that the list owns; the endless item gets no successor.
        items[index - 1]->nextBattlePassItem = items[index].get();
    }
    return items;
}

}  // namespace overcoat
