/*
 * Counts whole seconds down on two alternating digits and a shrinking circle, then reports through
 * the stored callback. Both kinds of count begin in StartCounter, and OnFrame drives them until
 * the state is None. The small count ends by itself at zero. The large one halts for its advert,
 * and OnAppPause finishes it once ShowAd has set the flag.
 */
#include "characters/feedback/respawn_counter.h"

#include "match/overlays/counter_num.h"
#include "match/settings/level_settings.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "services/adverts/rq_sdk_manager.h"

namespace overcoat {

void RespawnCounter::StartSmallCounter() {
    RQSDKManager::Instance()->ShowFullReward("复活-全屏");
    StartCounter(Count::Small, _settings.noAdDuration);
}

void RespawnCounter::ShowAd(LevelSettings& levelSettings) {
    if (levelSettings.IsOpened()) {
        levelSettings.Close();
    }
    _isShowInterstitial = true;
}

void RespawnCounter::DisabelCount() {
    for (const Ref<CounterNum>& num : _links.nums) {
        num->Disable();
    }
    _count = Count::None;
}

void RespawnCounter::OnFrame() {
    if (_count == Count::None) {
        return;
    }
    // The clamp makes the rounded-up number land on exactly 0 even after a long frame. A remainder
    // of 7.2 seconds still shows 8.
    _time = std::max(_time - Time::Delta(), 0.0F);
    _links.circle->SetFillAmount(InverseLerp(0.0F, _duration, _time));
    const int number = CeilToInt(_time);
    // Tested before zero, so a large count with a `showAdTime` of 0 also halts here without a
    // report.
    if (_count == Count::Large && number == _settings.showAdTime) {
        _count = Count::None;
    } else if (number == 0) {
        CountDone();
    } else if (number != _currentCount) {
        _links.nums.at(_index)->Hide();
        _index = 1 - _index;
        ShowNumber(number);
    }
}

void RespawnCounter::OnAppPause(bool paused) {
    // Only a return to the app that ShowAd announced finishes the count; the flag is cleared so
    // that it does so once.
    if (!paused && _isShowInterstitial) {
        _isShowInterstitial = false;
        CountDone();
    }
}

void RespawnCounter::StartCounter(Count count, int duration) {
    _count = count;
    _duration = static_cast<float>(duration);
    _time = _duration;
    _index = 0;
    _links.circle->SetFillAmount(1.0F);
    ShowNumber(duration);
}

void RespawnCounter::ShowNumber(int number) {
    _currentCount = number;
    _links.nums.at(_index)->SetNumber(number);
    _links.nums.at(_index)->Show();
}

void RespawnCounter::CountDone() {
    if (_onCounterDone) {
        _onCounterDone();
    }
    DisabelCount();
}

}  // namespace overcoat
