#pragma once

#include "platform/scene/scene_object.h"

namespace overcoat {

class CounterNum;
class InfoBar;
class KillInfoField;
class SkullAppear;

/// The bar that floats over `character`, whose origin is at its feet.
InfoBar& BuildInfoBar(SceneObject& character);
/// The kill feed, in a corner of the match canvas.
KillInfoField& BuildKillFeed(SceneObject& canvas);
/// The streak's skulls, around the centre of the rectangle `parent`.
SkullAppear& BuildSkulls(SceneObject& parent);
/// A hidden countdown digit at the centre of the rectangle `parent`.
CounterNum& BuildCounterNum(SceneObject& parent);

}  // namespace overcoat
