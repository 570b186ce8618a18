#pragma once

#include <cstddef>
#include <vector>

#include "platform/scene/component.h"

namespace overcoat {

class Material;
class Renderer;

/// The outlines, the highlight and the hit flash of a tower or a turret.
class StructureLook : public Component {
public:
    /// One material of a renderer, which becomes the renderer's own.
    struct Surface {
        Ref<Renderer> renderer;
        std::size_t slot = 0;

        Material& Get() const;
    };

    void InitMaterials();
    /// Marks it as the player's target.
    void SetSelected();
    void SetUnSelected();
    /// 1 is white.
    void SetFlashAmount(float amount);

protected:
    struct OutlinedSurface {
        Surface surface;
        float secondOutlineScale = 0.0F;  ///< While it is selected.
    };

    struct Surfaces {
        std::vector<OutlinedSurface> outlined;
        Surface alsoFlashes;
        Surface glass;
    };

    explicit StructureLook(Surfaces surfaces) : _surfaces(std::move(surfaces)) {}

private:
    void ShowSelection(bool selected);

    Surfaces _surfaces;
};

}  // namespace overcoat
