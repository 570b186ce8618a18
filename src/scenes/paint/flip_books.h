#pragma once

#include <string>

#include "paint/effects/mesh_animator.h"
#include "platform/scene/scene.h"

namespace overcoat {

/// Builds the burst of paint with that name in `assets/tuning/flip_books.json` as a new child of
/// `parent`, hidden until it is played.
MeshAnimator& BuildFlipBook(SceneObject& parent, const std::string& name);

/// Makes the meshes of every burst now, so that the first of each is quick. Milliseconds: about 20.
void PrepareFlipBooks();

/// The same as a template, for a `SplashPool`.
ObjectTemplate FlipBookTemplate(std::string name);

}  // namespace overcoat
