#pragma once

#include <string>
#include <vector>

#include "paint/level.h"
#include "platform/content/content_fields.h"
#include "scenes/arena/plan/outline.h"

namespace overcoat {

/// An arena's file as plain values, with every team's copies written out. Heights count from the
/// arena's ground. `docs/arenas.md` describes the format.
struct ArenaPlan {
    static constexpr float kGroundHeight = 4.48F;  ///< In the world.
    static constexpr float kSeaHeight = 1.0F;      ///< In the world.
    static constexpr float kReach = 120.0F;        ///< Islands lie within it along x and z.

    /// A deck, a block or a mark.
    struct Shape {
        Outline outline;
        Color color;
        float height = 0.0F;     ///< Of its top; a mark lies on whatever is under it.
        float lineWidth = 0.0F;  ///< Above 0 for a mark that only traces its outline.
    };

    struct Ramp {
        Vec2 foot;
        Vec2 top;
        float width = 0.0F;
        Color color;
    };

    /// A fence from end to end, or a jump from the ledge to where it lands.
    struct Span {
        Vec2 from;
        Vec2 to;
    };

    struct Marker {
        Vec2 place;
        Vec2 facing;
        Team team = Team::Neutral;
        float radius = 0.0F;
    };

    struct Prop {
        std::string model;
        Vec2 place;
        Vec2 facing;
        float scale = 1.0F;
        Color color;
    };

    struct IntroPoint {
        Vec3 at;
        Vec3 lookAt;
        float seconds = 0.0F;

        CONTENT_FIELDS(at, lookAt, seconds)
    };

    Level::Settings level;
    Color floorColor;
    Color hullColor;
    Color fenceColor;

    std::vector<Outline> islands;
    std::vector<Outline> ponds;
    std::vector<Outline> gaps;
    std::vector<Shape> decks;
    std::vector<Shape> blocks;
    std::vector<Shape> marks;
    std::vector<Ramp> ramps;
    std::vector<Span> fences;
    std::vector<Span> jumps;
    std::vector<Marker> spawns;
    std::vector<Marker> towers;
    std::vector<Marker> turrets;
    std::vector<Marker> teleports;
    std::vector<Marker> roams;
    std::vector<Prop> props;
    std::vector<IntroPoint> intro;

    /// Whether a place is on an island and in no pond.
    bool IsLand(Vec2 place) const;
    /// Whether it is land that no block stands on.
    bool IsFloor(Vec2 place) const;
    /// The height of the ground or of the highest deck there; ramps and blocks do not count.
    float FloorHeight(Vec2 place) const;
    /// The same with blocks, and the sea where there is no land.
    float TopHeight(Vec2 place) const;
    /// The world position of the floor there.
    Vec3 FloorPoint(Vec2 place) const { return OnMap(place, kGroundHeight + FloorHeight(place)); }
};

/// Throws a `ContentError` for a file that is badly written.
ArenaPlan ReadArenaPlan(const ContentNode& file);

}  // namespace overcoat
