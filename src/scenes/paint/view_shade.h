#pragma once

namespace overcoat {

class SceneObject;

/// Hazes the far edge of the main camera's view, where the sea runs on, from a strip just beyond
/// its near clip. The main camera is on `eye`.
void BuildViewShade(SceneObject& eye);

}  // namespace overcoat
