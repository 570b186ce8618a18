/*
 * Records a projectile's owner first, because WearColors may read the team from it.
 */
#include "weapons/projectiles/projectile.h"

#include "characters/model/character.h"

namespace overcoat {

void Projectile::SetOwner(Character& owner) {
    _owner = owner;
    WearColors();
}

}  // namespace overcoat
