#pragma once

#include "platform/scene/component.h"

namespace overcoat {

/// Base of components that slosh the liquid drawn by their object's renderer.
class Liquid : public Component {
protected:
    /// Gives the renderer's own material the vessel's place and height, and the wobble.
    void UpdateProps();

    float _wobbleAmountX = 0.0F;  ///< The slope of the surface along world x.
    float _wobbleAmountZ = 0.0F;
};

}  // namespace overcoat
