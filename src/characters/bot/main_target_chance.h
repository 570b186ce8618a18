#pragma once

#include <array>

#include "characters/targets/targetable.h"
#include "platform/content/content_fields.h"

namespace overcoat {

/// How often a bot with nothing urgent to do heads for each kind of target.
struct MainTargetChance {
    /// Percentages in the order of `TargetType`, 100 in all.
    std::array<int, 4> chances{};
    CONTENT_FIELDS(chances)
    void Check(const ContentNode& node) const;

    TargetType GetRandomTarget() const;
};

}  // namespace overcoat
