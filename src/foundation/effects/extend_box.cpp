/*
 * Turns one value into two material parameters, and reapplies the configured value at each physics
 * step over whatever a caller passed.
 */
#include "foundation/effects/extend_box.h"

#include "platform/render/components/renderer.h"
#include "platform/render/material/material.h"

namespace overcoat {

void ExtendBox::ChangeShapeOnValue(float value) {
    Material& material = Object().Get<Renderer>().OwnMaterial();
    // With the default settings, value 0.5 gives 5 + 20 * 0.5 = 15.
    material.SetFloat("_Strenght", _settings.offset + _settings.muliply * value);
    // Read first so that x, y and z survive the write.
    Vec4 direction = material.GetVector("_Direction");
    direction.w = _settings.wValue * value;
    material.SetVector("_Direction", direction);
}

void ExtendBox::OnPhysicsStep() {
    ChangeShapeOnValue(_settings.terraform);
}

}  // namespace overcoat
