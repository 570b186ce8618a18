#pragma once

namespace overcoat {

class PrepareController;
class SceneObject;

/// The opponent-search screen, hidden.
PrepareController& BuildSearchScreen(SceneObject& parent);

}  // namespace overcoat
