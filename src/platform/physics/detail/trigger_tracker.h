#pragma once

#include <array>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/physics/detail/collider_set.h"

namespace overcoat {

/// Finds what overlaps each trigger, and reports the changes since the step before.
class TriggerTracker {
public:
    void Step(const ColliderSet& colliders);

private:
    struct Candidate {
        Bounds region;  ///< All that it covered in this step.
        Vec3 motion;    ///< Zero unless it is swept.
        Collider* collider = nullptr;
    };

    struct Overlap {
        ColliderPair pair;
        float moment = 1.0F;  ///< The share of the step after which the two met.
    };

    void GatherCandidates(const ColliderSet& colliders);
    void FindOverlaps(int layerA, int layerB, std::vector<Overlap>& found) const;
    static std::optional<float> MeetingMoment(const Candidate& mover, const Candidate& other);
    void Report(std::vector<Overlap> overlaps);

    std::array<std::vector<Candidate>, Layer::kCount> _candidates;
    LayerMask _layersWithTriggers;
    /// Where each swept trigger stood at the last step, by activation number.
    std::unordered_map<std::uint64_t, Vec3> _lastCenters;
    std::map<PairKey, ColliderPair> _overlapping;
};

}  // namespace overcoat
