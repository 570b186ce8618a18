/*
 * Tracks the player inside the fence's trigger and marks its swimmer as blocked meanwhile.
 * Entering sets both the reference and the flag, leaving clears both, and OnFrame pushes a
 * swimming player across once it lets go of either control.
 */
#include "characters/swimming/swim_wall.h"

#include "characters/model/character_hit_collider.h"
#include "characters/player/player.h"
#include "characters/player/player_input_data.h"
#include "characters/player/player_mover.h"
#include "characters/swimming/player_swimmer.h"
#include "foundation/objects/cache_controller.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"

namespace overcoat {

namespace {

Player* PlayerOf(const Collider& collider) {
    const CharacterHitCollider* hit = CacheController::GetCharacterHitCollider(collider.Object());
    // A character that is not a Player gives null, as does an object without a hit collider, so
    // the trigger ignores both.
    return hit != nullptr ? dynamic_cast<Player*>(&hit->GetCharacter()) : nullptr;
}

}  // namespace

void SwimWall::EnableSwim(bool enable) {
    Object().Get<Collider>().SetEnabled(enable);
}

void SwimWall::OnFrame() {
    // The swimmer drops its flag when disabled, while the reference here would stay set.
    if (_playerInside && !_playerInside->GetSwimmer().IsBlockSwim()) {
        _playerInside = nullptr;  // It died or left the match here.
    }
    if (!_playerInside || !_playerInside->IsSwimming()) {
        return;
    }
    const PlayerInputData& input = _playerInside->GetInput();
    if (!input.IsMove() || !input.IsSwim()) {
        const Vec3 direction = PushDirection(_playerInside->GetForward());
        _playerInside->GetMover().AddPosition(direction * (_settings.pushForce * Time::Delta()));
    }
}

void SwimWall::OnTriggerEnter(Collider& other) {
    if (Player* player = PlayerOf(other)) {
        _playerInside = player;
        player->GetSwimmer().BlockSwim(true);
    }
}

void SwimWall::OnTriggerExit(Collider& other) {
    if (Player* player = PlayerOf(other)) {
        _playerInside = nullptr;
        player->GetSwimmer().BlockSwim(false);
    }
}

Vec3 SwimWall::PushDirection(Vec3 facing) const {
    const Vec3 across = Quat::AngleAxis(_settings.directionOffset, Vec3::Up()) * Object().Forward();
    // Facing decides the side: a player who turned round under the fence goes back the way it
    // came.
    return Dot(facing, across) < 0.0F ? -across : across;
}

}  // namespace overcoat
