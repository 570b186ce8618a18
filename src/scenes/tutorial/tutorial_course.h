#pragma once

namespace overcoat {

class Player;
class SceneObject;

/// Adds the bridge, the arrow, the signs and the `TutorialController` to the top object of the
/// tutorial's arena, once its floors and its fence stand.
void BuildTutorialCourse(SceneObject& arena, Player& player);

}  // namespace overcoat
