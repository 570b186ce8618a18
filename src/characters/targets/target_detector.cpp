/*
 * Searches for a target at intervals but checks the held one each frame while detection is on, so
 * one that stops qualifying is dropped at once and its successor waits for the next search.
 */
#include "characters/targets/target_detector.h"

#include "characters/model/character.h"
#include "characters/targets/target_controller.h"
#include "platform/core/time.h"
#include "weapons/weapon.h"

namespace overcoat {

void TargetDetector::Init(Character& character) {
    _character = character;
    _detectTime = Time::Now() + _settings.targetDetectRate;
}

void TargetDetector::OnFrame() {
    if (!_enableDetector) {
        return;
    }
    // `Init` has to come before `StartDetect`, since the character is used from here on.
    const Team team = _character->GetTeam();
    if (Time::Now() >= _detectTime) {
        const AimProperties& aim = _character->GetWeapon().GetAimProperties();
        // A search that finds nothing stores null, so a target out of reach is let go.
        _target =
            TargetController::TryGetTarget(Object().Position(), aim.autoAimDistance, aim.minYOffset,
                                           aim.maxYOffset, team, Object().Forward());
        _detectTime = Time::Now() + _settings.targetDetectRate;
    }
    if (_target && !_target->CanBeTargetForTeam(team)) {
        DelateTarger();
    }
}

}  // namespace overcoat
