#pragma once

#include "progression/track/track_plan.h"

namespace overcoat {

class LootContainer;

/// The rewards and league badges of assets/catalogues/track.json.
TrackPlan ReadTrackPlan(const LootContainer& table);

}  // namespace overcoat
