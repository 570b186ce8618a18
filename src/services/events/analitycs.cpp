/*
 * Turns calls from game code into named events with a map of values, and raises them on one shared
 * `Event` that listeners reach through `Built`. Details of the match live in `YLevel::Current`,
 * which `LevelStartedY` replaces, and those of the stage in `AnalitycsState`, so the start calls
 * must come before the events that repeat their values. Match starts, match ends and watched
 * adverts are also passed to `Zantorix`, after the shared event has been raised. A paused match is
 * written to `KeyValueStore`, then either forgotten on return or reported as lost by
 * `SendOldFinishLevel`.
 */
#include "services/events/analitycs.h"

#include <array>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/storage/key_value_store.h"
#include "services/events/y_level.h"
#include "services/events/zantorix.h"
#include "weapons/weapon_type.h"

namespace overcoat {
namespace {

/// Set while the record of a paused match is pending.
constexpr std::string_view kHasOldKey = "HasOld";
/// In the order of `ApplovinRewardEndState`.
constexpr std::array kWatchResults = {"watched", "clicked", "canceled"};

// Shared by the whole class through `State`. Listeners added through `Built` and the stage kept
// for `StageFinishedY` both depend on each call reaching the same object.
struct AnalitycsState {
    Event<const std::string&, const ValueMap&> built;
    // These defaults are what `StageFinishedY` reports when no stage has started yet in this run.
    ValueMap stage = {{"stage_number", 0}, {"stage_count", 0}, {"stage_name", ""}};
};

AnalitycsState& State() {
    return Runtime::Service<AnalitycsState>();
}

// Each builder in this class ends here, directly or through a helper, so a change here touches
// every event.
void Build(const std::string& name, const ValueMap& values) {
    State().built(name, values);
}

// Takes the match as an argument instead of reading `YLevel::Current`, because
// `SendOldFinishLevel` passes one rebuilt from storage. Both kinds of finish thus carry the same
// keys.
void BuildLevelFinish(const YLevel& level, int time, bool win, const std::string& reason, int kills,
                      int deaths) {
    Build("level_finish", level.With({{"time", time},
                                      {"result", win ? "win" : "lose"},
                                      {"reason", reason},
                                      {"kill_count", kills},
                                      {"death_count", deaths},
                                      {"weapon_name", level.weaponName}}));
}

// Gives the available, started and watched events the same four keys; only the wording of `result`
// differs between them.
ValueMap AdValues(const std::string& adType, const char* result, bool connection,
                  const std::string& placement) {
    return {{"ad_type", adType},
            {"placement", placement},
            {"result", result},
            {"connection", connection}};
}

// Serves both interstitial and rewarded adverts, so listeners can tell the two apart only by
// `adType` and `placement`. Throws before anything is raised if `result` is outside the enum.
void BuildAdWatch(const std::string& adType, ApplovinRewardEndState result, bool connection,
                  const std::string& placement) {
    // The cast makes a negative value very large, so the single upper check covers both ends.
    // `Canceled` is 2 and gives "canceled"; 3 equals the array's size and throws. A new enum value
    // needs its text added at the same position in `kWatchResults`.
    const auto index = static_cast<std::size_t>(result);
    if (index >= kWatchResults.size()) {
        throw std::invalid_argument(
            fmt::format("Invalid result type: {}", static_cast<int>(result)));
    }
    ValueMap values = AdValues(adType, kWatchResults[index], connection, placement);
    values.Merge(YLevel::Current().With());
    // `With` always supplies the level's name, so it is taken out again here; the number, count
    // and loop of the match stay.
    values.Remove("level_name");
    Build("video_ads_watch", values);
}

}  // namespace

// Hands out the event itself, not a copy, so that callers can add their listeners to it.
Event<const std::string&, const ValueMap&>& Analitycs::Built() {
    return State().built;
}

// Replaces the whole match context first, since the event below and later ones read it back from
// `YLevel::Current`. The stage values are not reset here; they stay until the next
// `StageStartedY`.
void Analitycs::LevelStartedY(int levelIndex, int levelCount, int levelLoop,
                              const std::string& levelName, WeaponType weapon) {
    YLevel::Current() = {levelIndex, levelCount, levelLoop, levelName, std::string(NameOf(weapon))};
    Build("level_start", YLevel::Current().WithWeapon());
    // The event server is given `levelCount`, whereas the advert reports below give it
    // `levelIndex`. With index 3 and count 17, a start is posted with 17 and a watched advert with
    // 3.
    Zantorix::LevelStarted(levelCount);
}

// Needs an earlier `LevelStartedY` in this run, or the values of an empty match are reported. The
// match stays current afterwards, so menu events that follow still describe it.
void Analitycs::LevelFinishedY(int time, bool win, const std::string& reason, int kills,
                               int deaths) {
    // This is a reference to the live context, not a snapshot. A listener that started another
    // match while the event is raised would change the `levelCount` read further down.
    const YLevel& level = YLevel::Current();
    BuildLevelFinish(level, time, win, reason, kills, deaths);
    if (win) {
        Zantorix::LevelWin(level.levelCount);
    } else {
        Zantorix::LevelLose(level.levelCount);
    }
}

void Analitycs::StageStartedY(int stageIndex, int stageCount, const std::string& stageName) {
    // Kept so that `StageFinishedY`, which is given only a time, can repeat the same three values.
    State().stage = {
        {"stage_number", stageIndex}, {"stage_count", stageCount}, {"stage_name", stageName}};
    Build("stage_start", YLevel::Current().With(State().stage));
}

// Joins the current match, the stored stage and the time. The result is "done" in each case, as a
// stage has no losing outcome here.
void Analitycs::StageFinishedY(int time) {
    ValueMap values = YLevel::Current().With(State().stage);
    values.Merge({{"time", time}, {"result", "done"}});
    Build("stage_finish", values);
}

void Analitycs::TutorialStepStarted(int stepIndex, const std::string& stepName) {
    // The index, name and phase are packed into one text: step 2 named "move" gives "2_move_start"
    // here and "2_move_done" from `TutorialStepDone`.
    Build("tutorial", {{"step_name", fmt::format("{}_{}_start", stepIndex, stepName)}});
}

void Analitycs::TutorialStepDone(int stepIndex, const std::string& stepName, int time) {
    Build("tutorial",
          {{"step_name", fmt::format("{}_{}_done", stepIndex, stepName)}, {"time", time}});
}

void Analitycs::PlayerDead() {
    Build("player_dead", YLevel::Current().WithWeapon());
}

void Analitycs::PlayerDestroyTower() {
    Build("player_destroy_tower", YLevel::Current().WithWeapon());
}

void Analitycs::PlayerKillEnemy() {
    Build("player_kill_enemy", YLevel::Current().WithWeapon());
}

// Unlike the other player events, this one leaves out the weapon's name.
void Analitycs::PlayerFillTurret() {
    Build("player_fill_turret", YLevel::Current().With());
}

// Saves all that `SendOldFinishLevel` needs to rebuild the finish event in a later run, where
// `YLevel::Current` no longer holds this match. A second pause overwrites the first, so at most
// one match is pending.
void Analitycs::OnPaused(int time, int kills, int deaths) {
    const YLevel& level = YLevel::Current();
    KeyValueStore::SetInt("OldTime", time);
    KeyValueStore::SetInt("OldIndex", level.levelIndex);
    KeyValueStore::SetInt("OldCount", level.levelCount);
    KeyValueStore::SetInt("OldLoop", level.levelLoop);
    KeyValueStore::SetInt("OldKills", kills);
    KeyValueStore::SetInt("OldDeath", deaths);
    KeyValueStore::SetString("OldName", level.levelName);
    KeyValueStore::SetString("OldWeapon", level.weaponName);
    // Set last, so that the marker is not there before the values it vouches for have been set.
    KeyValueStore::SetInt(kHasOldKey, 1);
}

// Removing the marker is enough to cancel the report. The other "Old" values stay behind, but are
// not read without it.
void Analitycs::OnReturnToGame() {
    KeyValueStore::DeleteKey(kHasOldKey);
}

// Rebuilds the match in a local `YLevel`, so the current context is left alone. The loss reaches
// the listeners of `Built` only; `Zantorix::LevelLose` is not called.
void Analitycs::SendOldFinishLevel() {
    if (!KeyValueStore::HasKey(kHasOldKey)) {
        return;
    }
    // The order must match the fields of `YLevel`: index, count, loop, name, weapon. The first
    // three are all `int`, so a swap would compile unnoticed.
    const YLevel level{KeyValueStore::GetInt("OldIndex"), KeyValueStore::GetInt("OldCount"),
                       KeyValueStore::GetInt("OldLoop"), KeyValueStore::GetString("OldName"),
                       KeyValueStore::GetString("OldWeapon")};
    BuildLevelFinish(level, KeyValueStore::GetInt("OldTime"), false, "quit_game",
                     KeyValueStore::GetInt("OldKills"), KeyValueStore::GetInt("OldDeath"));
    // Makes the report a single one; with the marker left in place, the next call would report the
    // same match again.
    KeyValueStore::DeleteKey(kHasOldKey);
}

void Analitycs::NextButtonPressed() {
    Build("next_button_pressed", YLevel::Current().With());
}

void Analitycs::ShopButtonPressed() {
    Build("shop_button_pressed", YLevel::Current().With());
}

void Analitycs::BattleButtonPressed() {
    Build("battle_button_pressed", YLevel::Current().With());
}

void Analitycs::OnRateAs(int result, int level) {
    // The level becomes part of a text, so level 5 gives "after_5_level", while `result` stays a
    // number.
    Build("rate_us",
          {{"show_reason", fmt::format("after_{}_level", level)}, {"rate_result", result}});
}

void Analitycs::SkinUnlocked(const std::string& type, const std::string& name,
                             const std::string& rarity, const std::string& unlockType) {
    Build("skin_unlock", {{"skin_type", type},
                          {"skin_name", name},
                          {"skin_rarity", rarity},
                          {"unlock_type", unlockType}});
}

void Analitycs::LootBoxUnlocked(const std::string& reason, const std::string& placement) {
    Build("loot_box_unlocked", {{"reason", reason}, {"placement", placement}});
    Log::Info("{}  {}", reason, placement);
}

void Analitycs::LootboxesOpennedCount(int count) {
    Build("lootbox_openned", {{"lootbox_openned", count}});
}

void Analitycs::TutorialEvent(const std::string& step) {
    Build("main_menu_tutorial", {{"step", step}});
    Log::Info("!!!  tutorial_step:  {}", step);
}

void Analitycs::HeroWayConversionEvent(const std::string& reason) {
    Build("hero_way_conversion", {{"reason", reason}});
    Log::Info("hero_way_conversion:  {}", reason);
}

// `count` is text here and in `HeroWayItemUnlockEvent`, so listeners receive a string, where
// `LootboxesOpennedCount` gives them a number.
void Analitycs::HeroWayItemGetterEvent(const std::string& count) {
    Build("hero_way_item_getter", {{"count", count}});
    Log::Info("hero_way_item_getter:  {}", count);
}

void Analitycs::HeroWayItemUnlockEvent(const std::string& count) {
    Build("hero_way_item_unlock", {{"count", count}});
    Log::Info("hero_way_item_unlock:  {}", count);
}

void Analitycs::WeaponUnlocked(WeaponType weapon) {
    Build("weapon_unlocked", {{"weapon_name", std::string(NameOf(weapon))}});
}

void Analitycs::WeaponUpgraded(WeaponType weapon, int weaponLevel) {
    Build("weapon_upgraded",
          {{"weapon_name", std::string(NameOf(weapon))}, {"weapon_level", weaponLevel}});
}

void Analitycs::PlayerUpgraded(int playerLevel) {
    Build("player_upgraded", {{"player_level", playerLevel}});
}

// Here `result` tells whether an advert was ready, and becomes "success" or "not_available". In
// `VideoAdsStarted` the same flag becomes "start" or "cancel".
void Analitycs::VideoAdsAvailable(const std::string& adType, bool result, bool connection,
                                  const std::string& placement) {
    Build("video_ads_available",
          AdValues(adType, result ? "success" : "not_available", connection, placement));
}

void Analitycs::VideoAdsStarted(const std::string& adType, bool result, bool connection,
                                const std::string& placement) {
    Build("video_ads_started",
          AdValues(adType, result ? "start" : "cancel", connection, placement));
}

void Analitycs::VideoAdsWatch(const std::string& adType, ApplovinRewardEndState result,
                              bool connection, const std::string& placement) {
    BuildAdWatch(adType, result, connection, placement);
    // A clicked advert counts as watched, so only a cancelled one is kept from the event server.
    // An invalid `result` never gets this far, as `BuildAdWatch` throws.
    if (result != ApplovinRewardEndState::Canceled) {
        Zantorix::InterstitialWatched(YLevel::Current().levelIndex);
    }
}

// Raises the same "video_ads_watch" event as `VideoAdsWatch`; the difference lies in which event
// is posted to the server.
void Analitycs::RewardAdsWatch(const std::string& adType, ApplovinRewardEndState result,
                               bool connection, const std::string& placement) {
    BuildAdWatch(adType, result, connection, placement);
    if (result != ApplovinRewardEndState::Canceled) {
        Zantorix::RewardedWathed(YLevel::Current().levelIndex);
    }
}

void Analitycs::SendGameDifficulty() {
    Build("game_difficulty", {{"difficulty", "Hard"}});
}

void Analitycs::SendOpenGlVersion(const std::string& version) {
    Build("open_gl", {{"version", version}});
}

}  // namespace overcoat
