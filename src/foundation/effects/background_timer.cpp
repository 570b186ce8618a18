/*
 * Counts up frame time and writes it to a shader property, starting again from zero whenever the
 * component is enabled.
 */
#include "foundation/effects/background_timer.h"

#include "platform/core/time.h"
#include "platform/render/components/renderer.h"
#include "platform/render/material/material.h"

namespace overcoat {

void BackgroundTimer::OnEnable() {
    _time = 0.0F;
}

void BackgroundTimer::OnFrame() {
    _time += Time::Delta();
    Object().Get<Renderer>().SharedMaterial()->SetFloat(_timeProp.c_str(), _time);
}

}  // namespace overcoat
