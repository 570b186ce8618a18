/*
 * Reads which way particles face and refuses settings with which an emitter could give off nothing
 * or could not run.
 */
#include "platform/render/particles/particle_settings.h"

namespace overcoat {

void ReadContent(const ContentNode& node, ParticleFacing& facing) {
    facing = node.AsEnum<ParticleFacing>({"camera", "velocity", "up"});
}

void ParticleSettings::Check(const ContentNode& node) const {
    node.Require(burst > 0 || (rate > 0.0F && duration > 0.0F),
                 "must have a burst, or a rate and a duration");
    // A loop of 0 s would repeat its burst in each frame.
    node.Require(!loop || duration > 0.0F, "must have a duration to loop over");
    // `ParticleSystem::Emit` divides by a lifetime drawn from this range.
    node.Require(lifetime.x > 0.0F && lifetime.y > 0.0F, "must have a lifetime above 0");
    node.Require(!colors.empty(), "must have a colour");
}

}  // namespace overcoat
