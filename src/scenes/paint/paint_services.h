#pragma once

#include "platform/core/ref.h"

namespace overcoat {

class Camera;
class ColorContainer;
class LightSettings;
class PaintableController;
class SceneObject;
class SplashCotroller;
class Water;

struct PaintServices {
    Ref<PaintableController> paintableController;
    Ref<SplashCotroller> splashCotroller;
    Ref<Water> water;
    Ref<LightSettings> lightSettings;
};

/// The team colours alone, which is all that things outside an arena need.
ColorContainer& BuildColorContainer(SceneObject& parent);

/// The team colours, the painters, the splash pools, the sea and the lights. The game's start-up
/// calls `Init` of the paint controller and of the splash controller.
PaintServices BuildPaintServices(SceneObject& parent, Camera& levelCamera);

/// Compiles the shaders of the painters' passes, which the paint controller's `Init` makes in the
/// game's first frame. About 20 ms the first time.
void WarmPaintPasses();

}  // namespace overcoat
