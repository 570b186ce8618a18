/*
 * Passes the question on to the `Camera` component of its own object.
 */
#include "match/cameras/camera_viewport.h"

#include "platform/render/components/camera.h"

namespace overcoat {

bool CameraViewport::IsPointInViewport(Vec3 point) const {
    return Object().Get<Camera>().IsInView(point);
}

}  // namespace overcoat
