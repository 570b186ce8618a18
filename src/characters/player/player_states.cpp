/*
 * Picks between standing, running, swimming and being dead, and passes the sticks on to the mover
 * meanwhile. The three living states check for death before any other change, and make one change
 * at most per update. Swimming switches damage and the weapon off on entry; its exit restores
 * damage, while the weapon is restored by the update that ends the swim.
 */
#include "characters/player/player_states.h"

#include "characters/look/character_flasher.h"
#include "characters/model/character_transform.h"
#include "characters/player/player.h"
#include "characters/player/player_input_data.h"
#include "characters/player/player_mover.h"
#include "characters/player/player_target_selector.h"
#include "characters/swimming/player_swimmer.h"
#include "characters/swimming/swim_scaler.h"
#include "foundation/sound/vibration_controller.h"
#include "match/cameras/camera_shake.h"
#include "platform/core/time.h"
#include "weapons/weapon.h"

namespace overcoat {

namespace {

// Both are in the measure of `CharacterTransform::Magnitude`.
constexpr float kDiveSpeed = 0.7F;
// Lower than the dive speed on purpose of the checks below: at 0.6 a swim neither starts nor
// stalls, so the player doesn't flicker between the states.
constexpr float kStallSpeed = 0.5F;

constexpr float kShortestStalledSwim = 0.3F;  ///< Seconds.
constexpr float kVibrateSequence = 0.45F;     ///< The least seconds between two dive vibrations.
constexpr float kEndless = 0.0F;

}  // namespace

void PlayerState::Aim() {
    if (_player.GetInput().IsRotate()) {
        _player.GetMover().RotatePlayer();
    } else if (_player.GetWeapon().IsShooting()) {
        _player.GetMover().StopAming();
    }
}

bool PlayerState::CanDiveOnTheMove() const {
    return _player.GetTransform().Magnitude() > kDiveSpeed && _player.GetSwimmer().CanSwim();
}

void PlayerStandingState::LogicUpdate() {
    if (_player.MustDie()) {
        _machine.ChangeState(_states.dead);
    } else if (CanDiveOnTheMove()) {
        _machine.ChangeState(_states.swimming);
    } else if (_player.GetInput().IsMove()) {
        _machine.ChangeState(_states.running);
    }
}

void PlayerRunningState::HandleInput() {
    if (_player.GetInput().IsMove()) {
        _player.GetMover().MovePlayer();
    }
    Aim();
}

void PlayerRunningState::LogicUpdate() {
    const PlayerSwimmer& swimmer = _player.GetSwimmer();
    if (_player.MustDie()) {
        _machine.ChangeState(_states.dead);
    } else if (CanDiveOnTheMove() || (swimmer.IsBlockSwim() && swimmer.CanSwim())) {
        _machine.ChangeState(_states.swimming);
    } else if (!_player.GetInput().IsMove()) {
        _machine.ChangeState(_states.standing);
    }
}

void PlayerRunningState::Exit() {
    _player.GetTargetSelector().DisableSelector();
}

void PlayerSwimmingState::Enter() {
    _player.GetFlasher().DisableFlash();
    _player.DisableDamage();
    Vibrate();
    _player.GetWeapon().DeactivateWeapon();
    _player.GetSwimmer().StartSwim();
    _player.GetSwimScaler().ScaleToZero();
    CameraShake::Shake()->ShakeDefault(kEndless);
}

void PlayerSwimmingState::LogicUpdate() {
    if (_player.MustDie()) {
        _machine.ChangeState(_states.dead);
    } else if (IsSwimOver()) {
        if (_player.GetInput().IsMove()) {
            _machine.ChangeState(_states.running);
        } else {
            _machine.ChangeState(_states.standing);
        }
        // Kept out of `Exit`, which also runs on the way to death: a player who dies under the
        // paint must not get the weapon back there.
        _player.GetWeapon().ActivateWeapon();
    }
}

void PlayerSwimmingState::Exit() {
    Vibrate();
    _player.EnableDamage();
    _player.GetSwimmer().StopSwim();
    _player.GetSwimScaler().ScaleToOne();
    CameraShake::Shake()->StopShake();
}

bool PlayerSwimmingState::IsSwimOver() const {
    const PlayerSwimmer& swimmer = _player.GetSwimmer();
    // A slow start doesn't count as a stall: at 0.2 seconds and a magnitude of 0.1 the swim goes
    // on, at 0.4 seconds it is over. Losing `CanSwim` needs no such wait, but `IsBlockSwim`
    // overrules both.
    const bool isStalled = swimmer.SwimTime() >= kShortestStalledSwim &&
                           _player.GetTransform().Magnitude() < kStallSpeed;
    return !swimmer.IsBlockSwim() && (isStalled || !swimmer.CanSwim());
}

void PlayerSwimmingState::Vibrate() {
    // Entry and exit share one time stamp. After a dive at 10.0 that vibrates, surfacing at 10.3
    // stays silent, and surfacing at 10.5 vibrates again.
    if (Time::Now() - _lastVibrateTime >= kVibrateSequence) {
        _lastVibrateTime = Time::Now();
        VibrationController::Instance()->VibrateDive();
    }
}

void PlayerDeadState::Enter() {
    _player.CharacterKilled();
}

void PlayerDeadState::LogicUpdate() {
    if (_player.IsAlive()) {
        _machine.ChangeState(_states.standing);
    }
}

}  // namespace overcoat
