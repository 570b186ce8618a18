/*
 * Tests a finished arena plan against the rules that play depends on and reports a broken one
 * through the content node, without changing the plan. CheckArena covers the geometry: markers,
 * ramps, jumps, shores and props. CheckMatchArena adds teams, intro, tower distances and roams; it
 * does not repeat the first set, so a match arena needs both calls. Rules tied to a spot go
 * through the local Require, which puts the kind of thing and its place in the message, while the
 * others use the node's own Require.
 */
#include "scenes/arena/plan/arena_rules.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/content/content.h"

namespace overcoat {

namespace {

using Markers = std::vector<ArenaPlan::Marker>;

constexpr float kSteepestRamp = 0.6F;  ///< Rise over run.
// The message in CheckSlopes spells this number out, so the two have to change together. The same
// goes for kArrivalDistance and the message in CheckRoams.
constexpr float kNarrowestRamp = 5.0F;
/// A bot that is this near to its goal picks the next one.
constexpr float kArrivalDistance = 15.0F;

// The message is put together only once a rule is broken, so passing checks cost no formatting.
void Require(const ContentNode& file, bool holds, std::string_view what, Vec2 place,
             std::string_view rule) {
    if (!holds) {
        file.Fail(
            fmt::format("has a {} at [{:.1f}, {:.1f}] that must {}", what, place.x, place.y, rule));
    }
}

void CheckMarkers(const ArenaPlan& plan, const ContentNode& file, const Markers& markers,
                  std::string_view what) {
    for (const ArenaPlan::Marker& marker : markers) {
        Require(file, plan.IsFloor(marker.place), what, marker.place, "stand on a floor");
    }
}

void CheckShores(const ArenaPlan& plan, const ContentNode& file) {
    for (const Outline& island : plan.islands) {
        for (const Outline::Point& point : island.Points()) {
            // The larger of the two coordinates makes the limit a square, not a circle: a point at
            // (100, 100) counts as 100 out, though it is about 141 from the middle. The sea is cut
            // to the same square, so a shore outside it would not fit as a hole there.
            const float reach = std::max(std::abs(point.place.x), std::abs(point.place.y));
            Require(file, reach < ArenaPlan::kReach, "shore", point.place,
                    "lie within 120 of the middle");
        }
    }
}

void CheckSlopes(const ArenaPlan& plan, const ContentNode& file) {
    for (const ArenaPlan::Ramp& ramp : plan.ramps) {
        const float rise = plan.FloorHeight(ramp.top) - plan.FloorHeight(ramp.foot);
        Require(file, rise > 0.0F, "ramp", ramp.foot, "have its top on a higher deck");
        // The limit is multiplied out instead of dividing by the length, so a ramp of length zero
        // fails without a division. A ramp 10 long may rise by at most 6.
        Require(file, rise <= kSteepestRamp * Distance(ramp.foot, ramp.top), "ramp", ramp.foot,
                "be longer, to be less steep");
        Require(file, ramp.width >= kNarrowestRamp, "ramp", ramp.foot, "be at least 5 wide");
    }
    for (const ArenaPlan::Span& jump : plan.jumps) {
        // Both ends are known to be floors before their heights are compared, because && stops at
        // the first false part.
        Require(file,
                plan.IsFloor(jump.from) && plan.IsFloor(jump.to) &&
                    plan.FloorHeight(jump.from) > plan.FloorHeight(jump.to),
                "jump", jump.from, "lead from a deck down to a floor");
    }
}

void CheckTeams(const ArenaPlan& plan, const ContentNode& file) {
    const int teams = plan.level.teamCount;
    const int size = plan.level.charactersPerTeam;
    file["teams"].Require((teams == 2 && size == 5) || (teams > 2 && size == 3),
                          "must be 2 teams of 5, 3 teams of 3 or 4 teams of 3");
    for (const Team team : kTeams) {
        const auto count = [team](const Markers& markers) {
            return std::ranges::count(markers, team, &ArenaPlan::Marker::team);
        };
        // Teams are numbered from zero, so with three teams the values 0, 1 and 2 play. A higher
        // value must then have no spawn, no tower and no teleports.
        const bool plays = static_cast<int>(team) < teams;
        file.Require(count(plan.spawns) == (plays ? 1 : 0) &&
                         count(plan.towers) == (plays ? 1 : 0) &&
                         (count(plan.teleports) > 0) == plays,
                     "must give one spawn, one tower and some teleports to each team and no other");
    }
}

void CheckTowerDistances(const ArenaPlan& plan, const ContentNode& file,
                         const ArenaLimits& limits) {
    for (const ArenaPlan::Marker& tower : plan.towers) {
        for (const ArenaPlan::Marker& spawn : plan.spawns) {
            // A team's own spawn may be as near to its tower as it likes. For the others the
            // distance has to be strictly greater than the limit.
            Require(file,
                    spawn.team == tower.team ||
                        Distance(spawn.place, tower.place) > limits.helpDistance,
                    "spawn", spawn.place, "lie beyond the help distance of enemy towers");
        }
        for (const Outline& island : plan.islands) {
            // Testing the outline's points is enough for the whole island: a circle is convex, so
            // when it holds the points it also holds the sides between them and the area they
            // enclose.
            const auto isSwept = [&](const Outline::Point& point) {
                return Distance(point.place, tower.place) < limits.deathPaintDistance;
            };
            Require(file, std::ranges::all_of(island.Points(), isSwept), "tower", tower.place,
                    "have the whole arena within the death paint distance");
        }
    }
}

void CheckRoams(const ArenaPlan& plan, const ContentNode& file) {
    file.Require(plan.roams.size() >= 2, "must have two or more roams");
    for (const ArenaPlan::Marker& roam : plan.roams) {
        // Comparing addresses keeps a roam from counting as its own neighbour, while two roams at
        // the same place still fail. If two were 15 or less apart, a bot at one would already have
        // arrived at the other.
        const auto isNear = [&](const ArenaPlan::Marker& other) {
            return &other != &roam && Distance(other.place, roam.place) <= kArrivalDistance;
        };
        Require(file, std::ranges::none_of(plan.roams, isNear), "roam", roam.place,
                "lie more than 15 from the others");
    }
}

}  // namespace

void CheckArena(const ArenaPlan& plan, const ContentNode& file) {
    file.Require(!plan.islands.empty() && !plan.spawns.empty(), "must have an island and a spawn");
    CheckMarkers(plan, file, plan.spawns, "spawn");
    CheckMarkers(plan, file, plan.towers, "tower");
    CheckMarkers(plan, file, plan.turrets, "turret");
    CheckMarkers(plan, file, plan.teleports, "teleport");
    CheckMarkers(plan, file, plan.roams, "roam");
    CheckSlopes(plan, file);
    CheckShores(plan, file);
    for (const ArenaPlan::Prop& prop : plan.props) {
        // The model's name goes into the path as it stands, so it has to carry any folder below
        // models itself.
        Require(file, Content::Exists("models/" + prop.model + ".json"), "prop", prop.place,
                "name a model in models/props");
    }
}

void CheckMatchArena(const ArenaPlan& plan, const ContentNode& file, const ArenaLimits& limits) {
    CheckTeams(plan, file);
    file["intro"].Require(plan.intro.size() >= 2, "must have two or more points");
    // Starts at the second point, since the time is that of the way from the point before; the
    // first point's time is not checked.
    for (std::size_t i = 1; i < plan.intro.size(); ++i) {
        file["intro"].Require(plan.intro[i].seconds > 0.0F, "must take time between its points");
    }
    CheckTowerDistances(plan, file, limits);
    CheckRoams(plan, file);
}

}  // namespace overcoat
