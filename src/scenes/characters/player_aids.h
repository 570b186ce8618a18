#pragma once

namespace overcoat {

class Player;

/// What the player has beside its body: the mark on the ground ahead of it and, with `debug` on,
/// a log of what its hit collider touches.
void BuildPlayerAids(Player& player);

}  // namespace overcoat
