#pragma once

#include "platform/scene/component.h"

namespace overcoat {

class PaintablePlatform;

/// Finds the floor under a character.
class GroundDetector : public Component {
public:
    explicit GroundDetector(LayerMask layerMask = LayerMask::Named({"PaintablePlatform"}))
        : _layerMask(layerMask) {}

    /// Probes anew at every call; null when there is no floor.
    PaintablePlatform* GetPaintablePlatform() const;

private:
    LayerMask _layerMask;
};

}  // namespace overcoat
