#pragma once

#include <cstddef>
#include <string>

#include "paint/effects/mesh_animator.h"
#include "platform/scene/scene.h"

namespace overcoat {

/// Builds the burst of paint with that name in `assets/tuning/flip_books.json` as a new child of
/// `parent`, hidden until it is played.
MeshAnimator& BuildFlipBook(SceneObject& parent, const std::string& name);

/// Makes the meshes of every `parts`-th burst from the `part`-th on now, so that the first of each
/// is quick. Milliseconds: about 40 for all of them.
void PrepareFlipBooks(std::size_t part, std::size_t parts);

/// The same as a template, for a `SplashPool`.
ObjectTemplate FlipBookTemplate(std::string name);

}  // namespace overcoat
