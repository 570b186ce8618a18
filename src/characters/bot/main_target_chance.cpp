/*
 * Checks a table of percentages and draws a target kind by those weights.
 */
#include "characters/bot/main_target_chance.h"

#include <numeric>

#include "platform/math/random.h"

namespace overcoat {

namespace {

constexpr int kWhole = 100;

}  // namespace

void MainTargetChance::Check(const ContentNode& node) const {
    node["chances"].Require(std::accumulate(chances.begin(), chances.end(), 0) == kWhole &&
                                *std::min_element(chances.begin(), chances.end()) >= 0,
                            "must be percentages that total 100");
}

TargetType MainTargetChance::GetRandomTarget() const {
    int draw = Random::Range(0, kWhole);
    std::size_t kind = 0;
    // With chances 50, 30, 20, 0 a draw of 65 passes the first, leaves 15 and stops at kind 1. The
    // last kind is never tested, which keeps the index inside the array.
    while (kind + 1 < chances.size() && draw >= chances[kind]) {
        draw -= chances[kind];
        ++kind;
    }
    return static_cast<TargetType>(kind);
}

}  // namespace overcoat
