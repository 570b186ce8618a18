/*
 * Plays in place of a person by feeding the input queue. Step looks at the current screen: on the
 * loader it taps the agreement's control, in a match or tutorial with a living player it holds the
 * controls as a pilot's latest intent says, and elsewhere it lets go of them. Its timers add up
 * frame times, so it has to run once a frame.
 */
#include "playtest/autoplay/autoplay.h"

#include "characters/player/player.h"
#include "platform/core/time.h"
#include "platform/input/input_queue.h"
#include "platform/ui/pointer/picking.h"
#include "playtest/autoplay/tutorial_pilot.h"
#include "playtest/game_state.h"
#include "playtest/scene_lookup.h"
#include "weapons/weapon.h"
#include "weapons/weapon_recharge.h"

namespace overcoat::playtest {
namespace {

// An intent is kept this long, so the pilots think about five times a second and not on every
// frame.
constexpr float kReactionTime = 0.2F;  ///< Seconds.
/// Apart from the script's own finger.
constexpr FingerId kAgreeFinger{FingerSource::Touchscreen, 1};
constexpr float kChargeAimTime = 0.4F;

/// Up on the screen is -X, and right is +Z.
Vec2 ToStick(Vec3 direction) {
    // For example, a direction of (-1, 0, 0) becomes (0, 1), straight up.
    return Vec2{direction.z, -direction.x}.Normalized();
}

void Hold(const Intent& intent) {
    InputQueue::Hold(KeyControl::Move, ToStick(intent.move));
    InputQueue::Hold(KeyControl::Aim, ToStick(intent.aim));
    InputQueue::Hold(KeyControl::Dive, intent.dive ? Vec2{0, 1} : Vec2{});
}

bool FiresOnRelease(WeaponType type) {
    return type == WeaponType::SniperRifle || type == WeaponType::ShotGun ||
           type == WeaponType::Bazooka || type == WeaponType::GrenadeGun;
}

}  // namespace

void Autoplay::SetEnabled(bool enabled) {
    // The old state decides: if autoplay was on, the controls are let go, so that none stays held
    // after it is switched off.
    if (std::exchange(_enabled, enabled)) {
        Hold({});
    }
}

void Autoplay::Step() {
    if (!_enabled) {
        return;
    }
    const GameScreen screen = CurrentScreen();
    if (screen == GameScreen::Loader) {
        Agree();
        return;
    }
    const bool isPlaying = screen == GameScreen::Match || screen == GameScreen::Tutorial;
    if (!isPlaying || !InScene<Player>().IsAlive()) {
        _matchPilot.Forget();
        Hold({});
        return;
    }
    _timeToThink -= Time::Delta();
    if (_timeToThink <= 0.0F) {
        _timeToThink = kReactionTime;
        _intent = Think();
    }
    Hold({_intent.move, MustReleaseToFire() ? Vec3{} : _intent.aim, _intent.dive});
}

// A tap takes two steps, the finger down in one and up in the next. The exchange clears the flag
// as it reads it, so a later step can press again if the control is still there.
void Autoplay::Agree() {
    if (std::exchange(_isAgreeing, false)) {
        InputQueue::FingerUp(kAgreeFinger);
    } else if (const auto pixel = ui::FindControl("agree")) {
        InputQueue::FingerDown(kAgreeFinger, *pixel);
        _isAgreeing = true;
    }
}

Intent Autoplay::Think() {
    const Player& player = InScene<Player>();
    return CurrentScreen() == GameScreen::Tutorial ? TutorialPilot::Think(player)
                                                   : _matchPilot.Think(player);
}

// Adds the frame's time on each call, so call it once a step. After 0.4 seconds of a recharged
// weapon held ready it returns true, and Step then holds a zero aim, which is the release. The
// count starts again once the weapon stops shooting or is no longer recharged.
bool Autoplay::MustReleaseToFire() {
    const Player& player = InScene<Player>();
    const bool isReady = FiresOnRelease(player.GetWeapon().Type()) &&
                         player.GetWeapon().IsShooting() &&
                         player.GetWeaponRecharge().IsRecharged();
    _timeAimed = isReady ? _timeAimed + Time::Delta() : 0.0F;
    return _timeAimed >= kChargeAimTime;
}

}  // namespace overcoat::playtest
