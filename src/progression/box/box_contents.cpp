/*
 * Chooses the three cards of a box from the number of boxes opened. Early boxes follow a fixed
 * list of guns, and later ones draw at random. The tutorial flag affects only the second card; the
 * third goes by the count alone.
 */
#include "progression/box/box_contents.h"

#include <array>

#include "platform/math/random.h"
#include "progression/loot/loot_container.h"

namespace overcoat {
namespace {

/// The table's gun in each of the first boxes; the entry at 0 is the tutorial box's.
constexpr std::array kFixedGuns{1, 1, 2, 2, 0, 0, 3, 3, 7, 7};
// Ten entries make this 10, so boxes 1 to 9 are fixed and box 10 is the first random one.
constexpr int kFirstRandomBox = static_cast<int>(kFixedGuns.size());
constexpr int kSecondGunPercent = 50;
/// What the first boxes give so that a first upgrade can be paid.
constexpr int kStarterCards = 10;
constexpr int kBoxesWithStarterHealth = 2;

/// Both ends included.
struct Amounts {
    int least;
    int most;

    // Random::Range leaves out its upper end, hence the + 1: coins come out as 100 to 149.
    int Draw() const { return Random::Range(least, most + 1); }
};

constexpr Amounts kCoins{100, 149};
constexpr Amounts kGunCards{8, 11};
constexpr Amounts kHealthCards{4, 5};

DealtLoot DealGun(MultiplyLootSO& gun) {
    gun.OpenLoot();
    return {gun, kGunCards.Draw()};
}

DealtLoot SecondCard(const LootContainer& table, int count, bool isTutorialBox) {
    if (!isTutorialBox && count >= kFirstRandomBox) {
        return DealGun(table.GetRandomGun());
    }
    // Box 4 reads entry 4 and gets gun 0, and the tutorial box reads entry 0 and gets gun 1. A
    // negative count is raised to 0, since at would throw on the huge index it would become.
    const auto order = static_cast<std::size_t>(isTutorialBox ? 0 : std::max(count, 0));
    DealtLoot card = DealGun(table.GetGunByIndex(kFixedGuns.at(order)));
    if (isTutorialBox || count == 1) {
        card.amount = kStarterCards;
    }
    return card;
}

DealtLoot ThirdCard(const LootContainer& table, int count) {
    // The roll is 0 to 99, so 50 of 100 values give a gun. Before box 10 no roll is made.
    if (count >= kFirstRandomBox && Random::Range(0, 100) < kSecondGunPercent) {
        return DealGun(table.GetRandomGun());
    }
    // Boxes 1 and 2 give 10 health cards, later ones 4 or 5.
    const bool isStarter = count <= kBoxesWithStarterHealth;
    return {table.GetHealth(), isStarter ? kStarterCards : kHealthCards.Draw()};
}

}  // namespace

std::vector<DealtLoot> DrawBoxContents(const LootContainer& table, int count, bool isTutorialBox) {
    // Braced lists are evaluated left to right, so the second card's gun has been opened before
    // the third card may pick one.
    return {{table.GetMoney(), kCoins.Draw()},
            SecondCard(table, count, isTutorialBox),
            ThirdCard(table, count)};
}

}  // namespace overcoat
