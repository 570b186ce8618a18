#pragma once

#include <array>

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

class CounterNum;
class LevelSettings;
namespace ui {
class Image;
}

/// The respawn screen's countdown: two digits that take turns, in a circle that runs out.
class RespawnCounter : public Component {
public:
    /// All in whole seconds.
    struct Settings {
        int noAdDuration = 8;
        int withAdDuration = 0;
        int showAdTime = 0;  ///< Where the long countdown stops for its advert.
        CONTENT_FIELDS(noAdDuration, withAdDuration, showAdTime)
    };

    struct Links {
        std::array<Ref<CounterNum>, 2> nums;
        Ref<ui::Image> circle;
    };

    RespawnCounter(const Settings& settings, const Links& links)
        : _settings(settings), _links(links) {}

    void SetOnCountDone(Action onCountDone) { _onCounterDone = std::move(onCountDone); }

    /// The plain countdown. It asks for a full-screen advert, but does not wait for it.
    void StartSmallCounter();
    /// The long countdown, which stops at `showAdTime` without being done.
    void StartLargeCounter() { StartCounter(Count::Large, _settings.withAdDuration); }
    /// Closes the settings for an advert; the count is done when the app comes back from it.
    void ShowAd(LevelSettings& levelSettings);
    void DisabelCount();

private:
    enum class Count { None, Small, Large };

    void OnFrame() override;
    void OnAppPause(bool paused) override;

    void StartCounter(Count count, int duration);
    void ShowNumber(int number);
    void CountDone();

    Settings _settings;
    Links _links;
    Action _onCounterDone;
    Count _count = Count::None;
    float _duration = 0.0F;
    float _time = 0.0F;      ///< Seconds left.
    int _currentCount = 0;   ///< The number on show.
    std::size_t _index = 0;  ///< The digit that shows it.
    bool _isShowInterstitial = false;
};

}  // namespace overcoat
