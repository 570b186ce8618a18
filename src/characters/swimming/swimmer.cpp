/*
 * Holds the state of one swim and feeds the paint systems with it. Init and SetTeam have to come
 * before a swim, since the character and the splash pool are used without a test. BeginSwim then
 * starts the clock, and DrawWaves chains ripples from position to position.
 */
#include "characters/swimming/swimmer.h"

#include "characters/model/character.h"
#include "paint/splashes/floor_splash_pool.h"
#include "paint/splashes/splash_cotroller.h"
#include "paint/surfaces/ground_detector.h"
#include "paint/surfaces/paintable_platform.h"
#include "platform/core/time.h"

namespace overcoat {

namespace {

constexpr float kSplashLead = 2.0F;  ///< How far ahead of the swimmer the paint splashes.

}  // namespace

void Swimmer::Init(Character& character) {
    _character = character;
}

void Swimmer::SetTeam(Team team) {
    _splashPool = SplashCotroller::Instance()->GetFloorSplashPool(team);
}

bool Swimmer::IsOnOwnPaint() const {
    const PaintablePlatform* floor = _character->GetGroundDetector().GetPaintablePlatform();
    return floor != nullptr && floor->CanSwimOnPoint(_character->GetTeam(), _character->Position());
}

void Swimmer::BeginSwim() {
    _isSwim = true;
    _swimTime = 0.0F;
    // Otherwise the first ripple would stretch from where the last swim ended.
    _previousPosition = _character->Position();
}

void Swimmer::CountSwimTime() {
    _swimTime += Time::Delta();
}

void Swimmer::DrawWaves() {
    const Vec3 position = _character->Position();
    if (PaintablePlatform* floor = _character->GetGroundDetector().GetPaintablePlatform()) {
        floor->PlayerSwimOnPlatform(_character->GetTeam(), position, _previousPosition);
    }
    // Moves on even without a floor, so that the next ripple does not bridge the gap.
    _previousPosition = position;
}

void Swimmer::Splash() {
    // Frames that cover no time would heap splashes on one spot.
    if (Time::Delta() > 0.0F) {
        _splashPool->RequestSplash(_character->Position() + _character->GetForward() * kSplashLead);
    }
}

}  // namespace overcoat
