/*
 * Enters each light in the registry when it is attached.
 */
#include "platform/render/components/light.h"

#include "platform/render/pipeline/registry.h"

namespace overcoat {

void Light::OnAttach() {
    Registry<Light>::Add(*this);
}

}  // namespace overcoat
