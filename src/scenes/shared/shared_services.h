#pragma once

#include "platform/core/ref.h"

namespace overcoat {

class AnalitycTimer;
class SceneObject;

struct SharedServices {
    Ref<AnalitycTimer> analitycTimer;
};

/// Builds what every area of the gameplay scene calls: sound, vibration, `MethodTimer`, the play
/// clock and, when no loader scene has done so, the advert bridge.
SharedServices BuildSharedServices(SceneObject& parent);

}  // namespace overcoat
