#pragma once

#include "paint/level.h"
#include "platform/math/random.h"
#include "scenes/paint/level_cameras.h"
#include "scenes/paint/paint_services.h"

namespace overcoat::playtest {

/// One arena that is open for paint, with the sea and the level camera but without a match:
/// for the benchmark, for pictures and for tests. Its textures take a frame for each surface.
class BareArena {
public:
    explicit BareArena(int index);
    BareArena(const BareArena&) = delete;
    BareArena& operator=(const BareArena&) = delete;

    /// As a match does when it is set up, and when it is torn down.
    void Show();
    void Hide();

    /// Puts the camera where it follows a player who stands there.
    void WatchFrom(Vec3 player) const;
    /// Lets a drop of the pistol fall straight down on a place.
    static void Pour(Team team, Vec3 place, float radius);
    /// Pours the next drop of each of `count` painters who wander within `reach` of `center`.
    void Wander(int count, Vec3 center, float reach);

    LevelCameras cameras;
    PaintServices paint;
    Ref<Level> level;
    std::vector<PerTeam<float>> reports;  ///< Of the teams' shares, so far.

private:
    struct Painter {
        Vec3 place;
        float heading = 0.0F;  ///< Degrees.
    };

    RandomStream _random;
    std::vector<Painter> _painters;
};

}  // namespace overcoat::playtest
