#pragma once

#include "platform/math/curve.h"
#include "platform/render/resources.h"

namespace overcoat::GradientTexGen {

/// A texture that runs through the gradient from its left edge to its right.
TexturePtr Create(const Gradient& gradient, int width, int height);

}  // namespace overcoat::GradientTexGen
