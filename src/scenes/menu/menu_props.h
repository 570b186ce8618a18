#pragma once

namespace overcoat {

class SceneObject;

/// What moves on the menu's stage around the character: the balloons, and the big screen that
/// shows the character up close. Call it once the stage's scenery and character stand.
void BuildMenuProps(SceneObject& stage);

}  // namespace overcoat
