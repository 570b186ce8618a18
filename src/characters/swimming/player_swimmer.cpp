/*
 * Runs the player's swim between StartSwim and StopSwim, with OnFrame healing at intervals, moving
 * the player and leaving a wake. The capsule depends on both swimming and being at a fence, and is
 * lowered only while both hold. Init has to come first, since the player is used without a test.
 */
#include "characters/swimming/player_swimmer.h"

#include "characters/player/player.h"
#include "characters/player/player_input_data.h"
#include "characters/player/player_mover.h"
#include "foundation/sound/sound_controller.h"
#include "platform/core/time.h"
#include "platform/physics/character_controller.h"

namespace overcoat {

namespace {

constexpr int kHealthPerHeal = 6;

}  // namespace

void PlayerSwimmer::Init(Player& player) {
    Swimmer::Init(player);
    _player = player;
}

bool PlayerSwimmer::CanSwim() const {
    return _player->GetInput().IsMove() && _player->GetInput().IsSwim() && IsOnOwnPaint();
}

void PlayerSwimmer::StartSwim() {
    // Covers a dive made when already at the fence; BlockSwim covers arriving there under the
    // paint.
    if (_isBlockSwim) {
        SetCapsule(_settings.underFence);
    }
    SoundController::Sounds()->PlaySwimSound();
    BeginSwim();
    // Without this, a heal time left from the last swim would heal at once.
    PlanNextHeal();
    DrawWaves();
}

void PlayerSwimmer::StopSwim() {
    SoundController::Sounds()->StopSwimSound();
    EndSwim();
    SetCapsule(_settings.walking);
}

void PlayerSwimmer::BlockSwim(bool block) {
    _isBlockSwim = block;
    SetCapsule(block && IsSwim() ? _settings.underFence : _settings.walking);
}

void PlayerSwimmer::OnFrame() {
    if (!IsSwim()) {
        return;
    }
    CountSwimTime();
    if (Time::Now() >= _healTime) {
        _player->HealCharacter(kHealthPerHeal);
        PlanNextHeal();
    }
    const Vec3 direction = _player->GetInput().MoveDirection();
    _player->GetMover().AddPosition(direction * (_settings.swimSpeed * Time::Delta()));
    Splash();
    DrawWaves();
}

void PlayerSwimmer::OnDisable() {
    // A player who dies or leaves at a fence is never reported to have left its trigger.
    BlockSwim(false);
}

void PlayerSwimmer::SetCapsule(const Capsule& capsule) {
    _characterController->Resize(capsule.center, capsule.radius, capsule.height);
}

void PlayerSwimmer::PlanNextHeal() {
    // With healAmount 2 the heals come 0.5 seconds apart, which makes 12 health a second.
    _healTime = Time::Now() + 1.0F / _settings.healAmount;
}

}  // namespace overcoat
