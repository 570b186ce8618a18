#pragma once

#include <vector>

#include "platform/jobs/jobs.h"
#include "platform/math/quat.h"

namespace overcoat {

/// A drop as the stream's jobs see it.
struct StreamDrop {
    Vec3 position;  ///< Moved by the job.
    float time = 0.0F;
    float maxScale = 0.0F;
    float scale = 0.0F;  ///< The tube's radius here; set by the job.
};

/// One frame of flight for every drop of a stream. A drop leaves along the gun's up axis and bends
/// toward its forward axis. As it ages it keeps more of its own bearing, so that the stream trails
/// behind a turning gun.
struct PositionUpdateJob {
    std::vector<StreamDrop> drops;
    Vec3 gunPosition;
    Quat gunRotation;
    float flyDistance = 0.0F;
    float springAmount = 0.0F;  ///< The share of the way back to the aim line covered a second.
    float deltaTime = 0.0F;
    float startScale = 0.0F;

    /// The job must stay where it is, untouched, until the handle is complete.
    JobHandle Schedule();
    void Execute(StreamDrop& drop) const;
};

}  // namespace overcoat
