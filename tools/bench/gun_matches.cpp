/*
 * Lets bots fight 32 undrawn matches to compare eight guns by floor share and kills. MeasureGuns
 * chooses the arena and the three guns, PlayBotMatch arms the bots, plays and adds to the shared
 * Scores, and PrintScores turns the sums into averages and a verdict. Every match is a new game
 * with its own seed, so none inherits anything from the one before.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "bench/cold_states.h"
#include "bench/measurements.h"
#include "bench/veteran_game.h"
#include "characters/bot/bot.h"
#include "characters/roster/characters_controller.h"
#include "characters/targets/target_controller.h"
#include "platform/scene/scene.h"
#include "playtest/game_state.h"
#include "weapons/cards/weapon_manager.h"
#include "weapons/cards/weapon_stats_manager.h"
#include "weapons/weapon.h"

namespace overcoat::bench {

namespace {

constexpr int kGuns = 8;
constexpr std::array kFourTeamArenas = {3, 6};
/// Which guns meet, as steps along the list. Over these, every gun meets every other.
constexpr std::array<std::array<int, 3>, 4> kLineUps = {
    {{0, 1, 3}, {0, 4, 6}, {0, 7, 4}, {0, 2, 5}}};
constexpr int kMatchSeconds = 80;
// Must divide kMatchSeconds: 80 / 10 gives 8 samples of equal weight, while a remainder would add
// a sample and push the weights over 1.
constexpr int kSampleSeconds = 10;

/// One value for each gun, in the order of `WeaponManager::GetWeaponOfIndex`.
using PerGun = std::array<double, kGuns>;

struct Scores {
    PerGun floor{};
    PerGun kills{};
};

/// Three teams of bots fight with one first-level gun each. The player's team, which takes less
/// damage, sits out.
void PlayBotMatch(VeteranGame& match, int arena, const PerTeam<int>& guns, Scores& scores) {
    match.Play(fmt::format("match {}\nuntil search 10", arena));
    const CharactersController& roster = *Scene::FindAll<CharactersController>().at(0);
    const auto bots = roster.CurrentBots();
    for (const Ref<Bot>& bot : bots) {
        // `guns` is indexed by team; entry 0 belongs to the player's team and is not scored for
        // floor.
        const WeaponType gun = WeaponManager::GetWeaponOfIndex(guns[IndexOf(bot->GetTeam())]);
        bot->SetWeapon(gun);
        // Has to follow SetWeapon, since the stats go to the weapon the bot now holds.
        bot->GetWeapon().SetStats(WeaponStatsManager::GetWeaponStats(gun, 1));
        // The team stays the same; the call is repeated here so that it runs with the new gun in
        // hand.
        bot->SetTeam(bot->GetTeam());
    }
    match.Play("until match 30");
    for (const Ref<Character>& character : roster.GetPlayerTeam()) {
        // Taken off the targets as well as switched off, so that the bots do not go after
        // characters who are out of the fight.
        TargetController::RemoveCharacter(*character);
        character->Object().SetActive(false);
    }

    for (int second = 0; second < kMatchSeconds; second += kSampleSeconds) {
        match.GetDriver().RunFor(kSampleSeconds);
        const PerTeam<float> shares = playtest::ReadGameState().shares;
        for (std::size_t team = 1; team < kTeamCount; ++team) {
            // Builds the mean share over the match in percent: a share of 0.25 adds 100 * 0.25 *
            // 10 / 80 = 3.125, and eight such samples make 25.
            scores.floor.at(guns[team]) += 100.0 * shares[team] * kSampleSeconds / kMatchSeconds;
        }
    }
    for (const Ref<Bot>& bot : bots) {
        scores.kills.at(guns[IndexOf(bot->GetTeam())]) += bot->KillsAmount();
    }
}

// Takes a copy, because sorting the original would break the order by gun. With 8 values the
// median lies midway between those at 3 and 4.
double Median(PerGun values) {
    std::ranges::sort(values);
    return std::midpoint(values[kGuns / 2 - 1], values[kGuns / 2]);
}

void PrintScores(const Scores& scores, double matchesPerGun) {
    fmt::print("\n{:<20} {:>8} {:>8}  (of a team of three bots, in {} s)\n", "gun", "floor %",
               "kills", kMatchSeconds);
    for (int gun = 0; gun < kGuns; ++gun) {
        const double floor = scores.floor.at(gun);
        const double kills = scores.kills.at(gun);
        // Both verdicts need both scores, so a gun that paints little but kills well is still ok.
        // Sums can be compared directly, since all guns play equally often.
        const bool isUseless = floor < Median(scores.floor) / 2 && kills < Median(scores.kills) / 2;
        const bool isUnbeatable =
            floor == std::ranges::max(scores.floor) && kills == std::ranges::max(scores.kills);
        fmt::print("{:<20} {:>8.1f} {:>8.1f}  {}\n", NameOf(WeaponManager::GetWeaponOfIndex(gun)),
                   floor / matchesPerGun, kills / matchesPerGun,
                   isUseless ? "USELESS" : (isUnbeatable ? "UNBEATABLE" : "ok"));
    }
}

}  // namespace

void MeasureGuns() {
    Scores scores;
    std::uint64_t played = 0;
    for (const auto& lineUp : kLineUps) {
        // Changes arena with each line-up: `played` is 0 to 7 in the first, giving arena 3, and 8
        // to 15 in the second, giving 6.
        const int arena = kFourTeamArenas[played / kGuns % kFourTeamArenas.size()];
        for (int first = 0; first < kGuns; ++first) {
            // Shifts the line-up round the list: with {0, 4, 6} and `first` 6 the guns are 6, 2
            // and 4. As `first` runs through all eight, every gun takes every place once.
            const auto gunAt = [&](std::size_t place) { return (first + lineUp[place]) % kGuns; };
            VeteranGame match({.seed = ++played, .render = false});
            PlayBotMatch(match, arena, {0, gunAt(0), gunAt(1), gunAt(2)}, scores);
        }
    }
    // Four line-ups of three places make 12 matches for each gun.
    PrintScores(scores, kLineUps.size() * kLineUps.front().size());
    // Its matches draw nothing, and their runs have ended.
    PrintColdStates(0);
}

}  // namespace overcoat::bench
