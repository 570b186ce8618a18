#pragma once

#include <functional>
#include <vector>

#include "platform/core/ref.h"

namespace overcoat {

class Level;
class SceneObject;

/// Adds to an arena, given its top object, what its file cannot say.
using ArenaExtras = std::function<void(SceneObject& arena)>;

/// The arena with that index in `assets/arenas/index.json`, switched off. Its file is read and
/// checked now; its objects are built by `Level::Init`.
Level& BuildArena(SceneObject& parent, int index, ArenaExtras extras = {});

/// All of them in order: the tutorial's arena first, then the real ones.
std::vector<Ref<Level>> BuildArenas(SceneObject& parent, const ArenaExtras& tutorialExtras = {});

}  // namespace overcoat
