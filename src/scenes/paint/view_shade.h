#pragma once

namespace overcoat {

class SceneObject;

/// Shades the edges of the main camera's view, from a frame just beyond its near clip. The main
/// camera is on `eye`.
void BuildViewShade(SceneObject& eye);

}  // namespace overcoat
