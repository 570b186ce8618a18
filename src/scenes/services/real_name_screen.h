#pragma once

namespace overcoat {

class GameLoader;

/// Builds the real-name form and its alert, if there is a `storageHost`.
void BuildRealNameScreen(GameLoader& loader);

}  // namespace overcoat
