/*
 * Checks, in one bare arena, that the haze spans the match camera's view and that a tower's burst
 * sprays drops in its team's colour. The arena is a fixture member, so it is built before each
 * test body runs.
 */
#include "paint/colors/color_container.h"
#include "paint/effects/mesh_animator.h"
#include "platform/device/screen.h"
#include "platform/render/components/camera.h"
#include "platform/render/material/material.h"
#include "platform/render/particles/particle_system.h"
#include "playtest/bare_arena.h"
#include "scenes/paint/flip_books.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

class ArenaEffects : public RuntimeFixture {
protected:
    const playtest::BareArena arena{1};
};

TEST_F(ArenaEffects, TheHazeReachesTheCornersOfTheMatchViewAlsoAfterTheWindowChanges) {
    const SceneObject& haze = arena.cameras.levelCamera->Object().Descendant("ViewHaze");
    const auto corner = [&] {
        return arena.cameras.levelCamera->WorldToViewportPoint(haze.TransformPoint({5, 0, -5}));
    };
    // A corner has 0 or 1 on both axes: x = 1 gives |1 - 0.5| - 0.5 = 0 and passes, while the
    // centre, 0.5, gives -0.5 and fails.
    const auto isACorner = [](Vec3 point) {
        return std::abs(std::abs(point.x - 0.5F) - 0.5F) < 0.001F &&
               std::abs(std::abs(point.y - 0.5F) - 0.5F) < 0.001F;
    };
    RunFrames(1);
    EXPECT_TRUE(isACorner(corner()));
    Screen::Resize(800, 600);
    // A frame has to run after the resize before the haze is measured again.
    RunFrames(1);
    EXPECT_TRUE(isACorner(corner()));
}

TEST_F(ArenaEffects, ATowersBurstThrowsDropsInItsTeamsColours) {
    MeshAnimator& burst = BuildFlipBook(Scene::Create("Bursts"), "tower");
    auto& drops = burst.Object().Descendant("tower_spray").Get<ParticleSystem>();
    burst.SetColor(Team::Team2);
    burst.Play();
    RunFrames(2);
    EXPECT_GT(drops.ParticleCount(), 10U);
    EXPECT_EQ(drops.OwnMaterial().GetColor("_Color"),
              ColorContainer::Instance()->GetSplashColor(Team::Team2).color);
    // The hit book has no particle system, unlike the tower's.
    EXPECT_TRUE(BuildFlipBook(Scene::Create("Hits"), "hit")
                    .Object()
                    .FindAllInChildren<ParticleSystem>()
                    .empty());
}

}  // namespace
}  // namespace overcoat
