/*
 * Switches the waiting screen on and off around the counter's small countdown.
 */
#include "characters/feedback/respawn_field.h"

#include "characters/feedback/respawn_counter.h"

namespace overcoat {

void RespawnField::Init(Action onRespawnTimeEnd) {
    _links.counter->SetOnCountDone([this, report = std::move(onRespawnTimeEnd)] {
        // The state is cleared before the report, so the receiver already sees IsRespawning() as
        // false.
        SetRespawning(false);
        report();
    });
}

void RespawnField::StartRespawn() {
    SetRespawning(true);
    _links.counter->StartSmallCounter();
}

void RespawnField::ForceStopRespawn() {
    if (_isRespawning) {
        // Clearing the count keeps its callback from firing later.
        _links.counter->DisabelCount();
        SetRespawning(false);
    }
}

void RespawnField::SetRespawning(bool respawning) {
    _isRespawning = respawning;
    _links.background->SetActive(respawning);
    _links.killField->SetActive(respawning);
}

}  // namespace overcoat
