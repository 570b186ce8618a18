#pragma once

namespace overcoat {

class Bot;
class Player;
class PlayerInputData;
class SceneObject;

/// Both stand at the origin with all nine weapons, and wait for their `Init`.
Player& BuildPlayer(SceneObject& parent, PlayerInputData& input);
Bot& BuildBot(SceneObject& parent);

}  // namespace overcoat
