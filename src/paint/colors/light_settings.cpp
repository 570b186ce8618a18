/*
 * Swaps the scene between two set-ups by writing ambient light and fog range to the current render
 * settings and switching one directional light on and the other off. The daylight ambient colour
 * is no setting: the first frame captures it from the scene, so both switches belong after that
 * frame.
 */
#include "paint/colors/light_settings.h"

#include "platform/render/render_settings.h"

namespace overcoat {

namespace {

/// Beyond everything that a camera sees by daylight.
constexpr float kFarFogStart = 250.0F;
constexpr float kFarFogEnd = 251.0F;

}  // namespace

void LightSettings::SetNormalLight() {
    RenderSettings& render = RenderSettings::Current();
    render.ambientLight = _ambientColor;
    render.fogStart = kFarFogStart;
    render.fogEnd = kFarFogEnd;
    _links.normalDirectionLight->SetActive(true);
    _links.boxDirectionLight->SetActive(false);
}

void LightSettings::SetBoxLight() {
    RenderSettings& render = RenderSettings::Current();
    render.ambientLight = _settings.boxSceneAmbientColor;
    render.fogStart = static_cast<float>(_settings.startFogDistance);
    render.fogEnd = static_cast<float>(_settings.endFogDistance);
    _links.normalDirectionLight->SetActive(false);
    _links.boxDirectionLight->SetActive(true);
}

void LightSettings::OnFirstFrame() {
    _ambientColor = RenderSettings::Current().ambientLight;
}

}  // namespace overcoat
