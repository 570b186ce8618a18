#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/objects/singleton.h"

namespace overcoat {

class LootboxSlotsController;

/// Watches the network, and brings the loot-box slots up to date whenever it goes or comes back:
/// from the slot file alone while offline, and by the time server's clock once online.
/// Its object must always be active.
class GameTime : public MonoSingleton<GameTime> {
public:
    explicit GameTime(Ref<LootboxSlotsController> slots) : _slots(std::move(slots)) {}

    bool IsConnectedToInternet() const { return _isConnectedToInternet; }
    /// The server's time has been received since the network last came back.
    bool IsEnterWithInternet() const { return _isEnterWithInternet; }

    void SaveLootbox(int index);

    /// Is given the time in its stored form, or nothing when the request failed.
    using TimeAnswer = std::function<void(const std::optional<std::string>& time)>;
    /// Asks the time server, which answers in a later frame.
    void AskTime(TimeAnswer answer);

    Event<> onInternetEnable;
    Event<> onInternetDisable;

private:
    void OnFirstFrame() override;

    Routine AwaitTime(TimeAnswer answer);
    void DelayLoad();
    void CheckConnection();
    void RestoreOffline();
    void CalculatePlayerAbsenceOnline(const std::optional<std::string>& now);
    void CoordinateSlots();

    Ref<LootboxSlotsController> _slots;
    int _timePlayerAbsence = 0;  ///< Seconds; the last that was worked out.
    bool _isNoConnectionLoad = false;
    bool _isConnectedToInternet = false;
    bool _isEnterWithInternet = false;
};

}  // namespace overcoat
