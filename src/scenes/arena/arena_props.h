#pragma once

namespace overcoat {

class SceneObject;

/// Sets an arena's props moving, each as `tuning/props.json` says for its model: floats bob and
/// sway, belts slide and wheels roll. Call it once the props stand in their places.
void MoveProps(SceneObject& arena);

}  // namespace overcoat
