/*
 * Copies the object's position, the height of its world bounds and the two wobble fields into the
 * material. The fields reach it only through this call, so a derived component calls it after
 * changing them.
 */
#include "paint/colors/liquid.h"

#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material/material.h"

namespace overcoat {

void Liquid::UpdateProps() {
    auto& renderer = Object().Get<MeshRenderer>();
    Material& material = renderer.OwnMaterial();
    material.SetVector("_Position", Object().Position());
    material.SetFloat("_BoundHeight", renderer.WorldBounds().Size().y);
    material.SetFloat("_WobbleAmountX", _wobbleAmountX);
    material.SetFloat("_WobbleAmountZ", _wobbleAmountZ);
}

}  // namespace overcoat
