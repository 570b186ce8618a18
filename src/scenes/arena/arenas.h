#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace overcoat {

class Level;
class SceneObject;

/// The arena with that index in `assets/arenas/index.json`, switched off. Its file is read and
/// checked now; its objects are built by `Level::Init`.
Level& BuildArena(SceneObject& parent, int index);

/// All of them in order: the tutorial's arena first, then the real ones.
std::vector<Ref<Level>> BuildArenas(SceneObject& parent);

}  // namespace overcoat
