#pragma once

#include <string_view>
#include <vector>

#include "scenes/arena/plan/outline.h"

namespace overcoat {

class ContentNode;

/// Turns a place about the map's origin, from +x towards +z.
Vec2 Turned(Vec2 place, float degrees);

/// Where one copy of a piece goes: mirrored across the x axis if so, then turned.
struct Placement {
    float degrees = 0.0F;
    bool isMirrored = false;

    Vec2 operator()(Vec2 place) const {
        return Turned({place.x, isMirrored ? -place.y : place.y}, degrees);
    }
};

/// The keys that `ReadFootprint` reads.
std::vector<std::string_view> FootprintKeys();

/// Reads the area that a piece covers: a box, a disc, a path with a width or a free outline.
Outline ReadFootprint(const ContentNode& piece, Placement placement, int teamCount,
                      float defaultRound);

}  // namespace overcoat
