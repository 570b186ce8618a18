/*
 * Answers what lies at a place on the map by testing it against the plan's outlines. The public
 * questions build on one another: `IsFloor` and `TopHeight` both use `IsLand` and `FloorHeight`.
 */
#include "scenes/arena/plan/arena_plan.h"

#include <algorithm>

namespace overcoat {

namespace {

bool AnyContains(const std::vector<Outline>& outlines, Vec2 place) {
    return std::ranges::any_of(outlines,
                               [&](const Outline& outline) { return outline.Contains(place); });
}

float HighestAt(const std::vector<ArenaPlan::Shape>& shapes, Vec2 place) {
    float height = 0.0F;
    for (const ArenaPlan::Shape& shape : shapes) {
        if (shape.outline.Contains(place)) {
            height = std::max(height, shape.height);
        }
    }
    return height;
}

}  // namespace

bool ArenaPlan::IsLand(Vec2 place) const {
    return AnyContains(islands, place) && !AnyContains(ponds, place);
}

bool ArenaPlan::IsFloor(Vec2 place) const {
    // A block no higher than the deck there is buried in it and does not count.
    return IsLand(place) && HighestAt(blocks, place) <= FloorHeight(place);
}

float ArenaPlan::FloorHeight(Vec2 place) const {
    return HighestAt(decks, place);
}

float ArenaPlan::TopHeight(Vec2 place) const {
    const float top = std::max(FloorHeight(place), HighestAt(blocks, place));
    // A deck or block over the water still counts; bare sea gives 1 - 4.48 = -3.48.
    return top > 0.0F || IsLand(place) ? top : kSeaHeight - kGroundHeight;
}

}  // namespace overcoat
