#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

/// Bulges the mesh on its object through its own material's "_Strenght" and "_Direction".
class ExtendBox : public Component {
public:
    struct Settings {
        float terraform = 0.0F;  ///< The value applied at every physics step.
        float offset = 5.0F;     ///< The strength at value 0.
        float muliply = 20.0F;   ///< Strength added per unit of value.
        float wValue = 5.0F;     ///< The direction's fourth component per unit of value.
        OPTIONAL_CONTENT_FIELDS(terraform, offset, muliply, wValue)
    };

    explicit ExtendBox(const Settings& settings) : _settings(settings) {}

    void ChangeShapeOnValue(float value);

private:
    void OnPhysicsStep() override;

    Settings _settings;
};

}  // namespace overcoat
