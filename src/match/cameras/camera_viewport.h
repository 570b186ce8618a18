#pragma once

#include "foundation/objects/singleton.h"

namespace overcoat {

/// Tells what the camera on its object, the level camera, has in view.
class CameraViewport : public MonoSingleton<CameraViewport> {
public:
    static Ref<CameraViewport> Main() { return Instance(); }

    /// A point exactly on the screen's edge is not in view.
    bool IsPointInViewport(Vec3 point) const;
};

}  // namespace overcoat
