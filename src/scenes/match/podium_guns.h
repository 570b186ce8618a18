#pragma once

#include "match/result/win_characters.h"

namespace overcoat {

/// Gives a podium's robot the eight guns that have cards, which ride on its gun mount without
/// turning with it, and hands that hold the one shown. After a win the pistol rattles, the sniper
/// rifle kicks and the bazooka rocks.
WinCharacter::Guns BuildPodiumGuns(SceneObject& pedestal, SceneObject& robot);

}  // namespace overcoat
