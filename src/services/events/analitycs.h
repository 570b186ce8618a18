#pragma once

#include <string>

#include "platform/core/event.h"

namespace overcoat {

class ValueMap;
enum class WeaponType;

enum class ApplovinRewardEndState { Watched, Clicked, Canceled };

/// Game code reports what happens here, with one builder for each event. Only the start and the end
/// of a match and watched adverts go on to the event server. Times are whole seconds.
class Analitycs {
public:
    /// Raised with the name and the values of every event built.
    static Event<const std::string&, const ValueMap&>& Built();

    // Matches. `LevelStartedY` sets the context that other events report.
    static void LevelStartedY(int levelIndex, int levelCount, int levelLoop,
                              const std::string& levelName, WeaponType weapon);
    static void LevelFinishedY(int time, bool win, const std::string& reason, int kills,
                               int deaths);
    static void StageStartedY(int stageIndex, int stageCount, const std::string& stageName);
    static void StageFinishedY(int time);
    static void TutorialStepStarted(int stepIndex, const std::string& stepName);
    static void TutorialStepDone(int stepIndex, const std::string& stepName, int time);
    static void PlayerDead();
    static void PlayerDestroyTower();
    static void PlayerKillEnemy();
    static void PlayerFillTurret();

    // A match that the app was paused in, and perhaps never came back to.
    static void OnPaused(int time, int kills, int deaths);
    static void OnReturnToGame();
    /// At start-up, reports such a match as lost.
    static void SendOldFinishLevel();

    // Menus.
    static void NextButtonPressed();
    static void ShopButtonPressed();
    static void BattleButtonPressed();
    /// `result` is the number of stars, or 0 for "later".
    static void OnRateAs(int result, int level);
    static void SkinUnlocked(const std::string& type, const std::string& name,
                             const std::string& rarity, const std::string& unlockType);
    static void LootBoxUnlocked(const std::string& reason, const std::string& placement);
    static void LootboxesOpennedCount(int count);
    static void TutorialEvent(const std::string& step);
    static void HeroWayConversionEvent(const std::string& reason);
    static void HeroWayItemGetterEvent(const std::string& count);
    static void HeroWayItemUnlockEvent(const std::string& count);
    static void WeaponUnlocked(WeaponType weapon);
    static void WeaponUpgraded(WeaponType weapon, int weaponLevel);
    static void PlayerUpgraded(int playerLevel);

    // Adverts and the device.
    static void VideoAdsAvailable(const std::string& adType, bool result, bool connection,
                                  const std::string& placement);
    static void VideoAdsStarted(const std::string& adType, bool result, bool connection,
                                const std::string& placement);
    static void VideoAdsWatch(const std::string& adType, ApplovinRewardEndState result,
                              bool connection, const std::string& placement);
    static void RewardAdsWatch(const std::string& adType, ApplovinRewardEndState result,
                               bool connection, const std::string& placement);
    static void SendGameDifficulty();
    static void SendOpenGlVersion(const std::string& version);
};

}  // namespace overcoat
