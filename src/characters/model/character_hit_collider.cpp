/*
 * Keeps the character and enters this component in the cache under its scene object, which ties
 * the object to the character.
 */
#include "characters/model/character_hit_collider.h"

#include "characters/model/character.h"
#include "foundation/objects/cache_controller.h"

namespace overcoat {

void CharacterHitCollider::Init(Character& character) {
    _character = character;
    CacheController::AddCharacterHitColider(Object(), this);
}

}  // namespace overcoat
