/*
 * Paints on the surfaces of a real arena and reads the mask textures, the ripple textures and the
 * screen back to see what was drawn. A Draw call queues a brush, and running frames turns the
 * queue into passes, so the number of frames between a call and a check is part of what is tested.
 * The tests pin down how surfaces share the passes of a frame, which brushes may wait or grow, and
 * what outlives a match. Lookups go from a world point through Aim to a patch of the canvas and
 * then to a texel.
 */
#include <gmock/gmock.h>

#include <set>

#include "paint/masks/combine_draw.h"
#include "paint/masks/paintable_renderer.h"
#include "paint/paint_fixture.h"
#include "paint/paintable_controller.h"
#include "platform/render/components/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh/mesh.h"
#include "platform/render/texture/render_texture.h"

namespace overcoat {
namespace {

// A point on the ground outside the camera's view, where brushes are drawn at full size at once.
constexpr Vec3 kOffScreen{-30.0F, 4.48F, 40.0F};

/// Paints for real, and reads the textures back.
class Masks : public PaintFixture {
protected:
    Masks() {
        // Graphics opens before the arena, so that it is ready when the arena's textures are
        // created.
        Graphics::Open({.offscreen = true, .width = 320, .height = 180, .title = {}});
        Open();
    }

    /// The texture coordinates of the canvas' patch that a spot lies on.
    static Vec2 UvOf(const Spot& spot) {
        const std::vector<Vertex>& corners =
            spot.surface->GetPaintableRenderer().Canvas().Data().vertices;
        // The canvas is a list of patches with four corners each: corner 1 lies across from corner
        // 0, corner 3 lies up from it, and corner 2 is opposite.
        for (std::size_t i = 0; i < corners.size(); i += 4) {
            const Vec3 offset = spot.point - corners[i].position;
            const Vec3 across = corners[i + 1].position - corners[i].position;
            const Vec3 up = corners[i + 3].position - corners[i].position;
            // Dividing by the squared length gives the fraction of the edge: a spot 1 unit along
            // an edge of 4 gives 4 / 16 = 0.25.
            const Vec2 share{Dot(offset, across) / across.SqrLength(),
                             Dot(offset, up) / up.SqrLength()};
            // The spot has to lie within 0.1 of the patch's plane as well as inside its edges,
            // since patches in other planes may cover the same shares.
            if (std::abs(Dot(offset, corners[i].normal)) < 0.1F &&
                Rect{{}, Vec2::One()}.Contains(share)) {
                // Mixing corners 0 and 2 by component is right as long as the patch lies straight
                // in the texture, with u following the across edge and v the up edge.
                return corners[i].uv + (corners[i + 2].uv - corners[i].uv) * share;
            }
        }
        throw std::runtime_error("The spot is on no patch");
    }

    static std::array<int, 4> Texel(const RenderTexture& texture, Vec2 uv) {
        // Reads the whole texture for one texel. The width serves for both directions, so the
        // texture has to be square, and v is turned over because the bitmap's rows run the other
        // way.
        const Bitmap bitmap = texture.Read();
        const auto size = static_cast<float>(bitmap.width);
        const std::uint8_t* texel =
            bitmap.At(FloorToInt(uv.x * size), FloorToInt((1 - uv.y) * size));
        return {texel[0], texel[1], texel[2], texel[3]};
    }

    /// The colour set that shows there, or `Neutral`.
    static Team SetAt(const Spot& spot) {
        // Each channel holds one colour set, so {0, 200, 30, 0} gives Team2. The answer is a set
        // and not the team that painted: after a shuffle it must be compared with
        // GetRandomizedTeam.
        const auto texel = Texel(*spot.surface->GetPaintableRenderer().GetMask(2), UvOf(spot));
        const auto strongest = std::ranges::max_element(texel);
        return *strongest > 127 ? static_cast<Team>(strongest - texel.begin()) : Team::Neutral;
    }

    static int RippleAt(const Spot& spot) {
        // The strength of a ripple is read from the fourth channel.
        return Texel(*spot.surface->GetPaintableRenderer().GetWaves(2), UvOf(spot))[3];
    }

    Color ScreenColorAt(Vec3 point) const {
        const Bitmap frame = Graphics::ReadFrame();
        const Vec3 pixel = arena->cameras.levelCamera->WorldToScreenPoint(point);
        // Screen points count upwards from the bottom, while the frame's rows count from the top.
        const std::uint8_t* at = frame.At(FloorToInt(pixel.x), frame.height - FloorToInt(pixel.y));
        return Color{static_cast<float>(at[0]), static_cast<float>(at[1]),
                     static_cast<float>(at[2])} *
               (1.0F / 255.0F);
    }
};

TEST_F(Masks, EveryBrushLandsWhereItWasAimedInItsTeamsChannel) {
    using Draw = std::function<void(PaintableObject&, Team, Vec3, Vec3)>;
    // The two adapters give brushes with a point and brushes with a start and an end the same
    // signature, so that one loop can drive them all. The circle adapter ignores the end.
    const auto circle = [](void (PaintableObject::*draw)(Team, Vec3, float)) -> Draw {
        return [draw](PaintableObject& surface, Team team, Vec3 point, Vec3) {
            (surface.*draw)(team, point, 2.0F);
        };
    };
    const auto line = [](void (PaintableObject::*draw)(Team, Vec3, Vec3, float)) -> Draw {
        return [draw](PaintableObject& surface, Team team, Vec3 point, Vec3 end) {
            (surface.*draw)(team, point, end, 2.0F);
        };
    };
    const std::vector<std::pair<std::string, Draw>> brushes{
        {"pistol", line(&PaintableObject::DrawByPistol)},
        {"sniper", line(&PaintableObject::DrawBySniperRiffle)},
        {"roller", line(&PaintableObject::DrawByPaintRoller)},
        {"machine gun", circle(&PaintableObject::DrawByMachineGun)},
        {"bazooka", circle(&PaintableObject::DrawByBazooka)},
        {"rifle", circle(&PaintableObject::DrawByAutomaticRifle)},
        {"grenade", circle(&PaintableObject::DrawByGrenadeGun)},
        {"bloblobber", circle(&PaintableObject::DrawByBloblobber)},
        {"shotgun", circle(&PaintableObject::DrawByShotGun)},
        {"death", circle(&PaintableObject::DrawByDeath)},
    };
    const Spot floor = Aim({38.0F, 5.0F, 0.0F});
    const Spot ramp = Aim({8.5F, 6.0F, 14.7F});
    const Spot wall = Aim({29.0F, 6.0F, -3.0F}, -Vec3::Right());
    ASSERT_LT(ramp.normal.y, 0.99F);
    ASSERT_NEAR(wall.normal.y, 0.0F, 0.01F);
    const std::vector<Spot> untouched{Aim({38.0F, 5.0F, -7.0F}), Aim({8.5F, 6.0F, -14.7F}),
                                      Aim({29.0F, 6.0F, 4.2F}, -Vec3::Right())};
    // After a shuffle a team's number and its channel can differ, so a brush that skipped the deal
    // would show.
    ColorContainer::Instance()->RanndomizeColors(true);

    std::size_t turn = 0;
    for (const auto& [name, draw] : brushes) {
        SCOPED_TRACE(name);
        // Neighbouring brushes get different teams, so a brush that draws nothing leaves the
        // previous team's set behind and fails.
        const Team team = kTeams[turn++ % kTeamCount];
        for (const Spot& spot : {floor, ramp, wall}) {
            draw(*spot.surface, team, spot.point, spot.point + Vec3::Forward() * 2.1F);
        }
        RunFor(0.3F);
        for (const Spot& spot : {floor, ramp, wall}) {
            EXPECT_EQ(SetAt(spot), ColorContainer::Instance()->GetRandomizedTeam(team));
            if (const auto* platform = dynamic_cast<PaintablePlatform*>(spot.surface)) {
                // The roller colours the texture but leaves the grid alone, so the cell still
                // belongs to the sniper's team.
                EXPECT_EQ(platform->CanSwimOnPoint(team, spot.point), name != "roller");
            }
        }
        for (const Spot& spot : untouched) {
            EXPECT_EQ(SetAt(spot), Team::Neutral);
        }
    }
}

TEST_F(Masks, PaintSurvivesPassesElsewhereButNotTheMatch) {
    const std::vector<Spot> spots{Aim(kFloor), Aim(kOffScreen), Aim({-30.0F, 5.0F, -40.0F})};
    for (const Spot& spot : spots) {
        Ground().DrawByPaintRoller(Team::Team2, spot.point, spot.point, 2.0F);
        // A frame for each spot puts the brushes into separate passes, so the earlier paint has to
        // be carried over by the later ones.
        RunFrames(1);
    }
    for (const Spot& spot : spots) {
        EXPECT_EQ(SetAt(spot), Team::Team2);
    }

    // No frame runs before Hide, so this brush is still waiting when the match ends and must not
    // turn up in the next one.
    Ground().DrawByDeath(Team::Team1, kFloor, 3.0F);
    arena->Hide();
    arena->Show();
    RunFor(0.5F);
    EXPECT_EQ(SetAt(spots[0]), Team::Neutral);
}

TEST_F(Masks, TheScreenShowsAPassFromTheFrameAfterIt) {
    const auto difference = [](Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    // A frame has to be drawn before there is a bare colour to compare with.
    RunFrames(1);
    const Color bare = ScreenColorAt(kFloor);
    Ground().DrawByPaintRoller(Team::Team2, kFloor, kFloor, 2.0F);
    RunFrames(1);
    EXPECT_EQ(SetAt(Aim(kFloor)), Team::Team2);
    // The mask already holds the paint, but the screen still shows the mask from before the pass.
    // The change appears one frame later.
    EXPECT_LT(difference(ScreenColorAt(kFloor), bare), 0.05F);
    RunFrames(1);
    EXPECT_GT(difference(ScreenColorAt(kFloor), bare), 0.3F);
}

TEST_F(Masks, AFrameDrawsTheBrushesOfTwoSurfacesAndTheNextFrameTheRest) {
    const std::vector<Spot> spots{Aim({38.0F, 5.0F, 0.0F}), Aim({8.5F, 6.0F, 14.7F}),
                                  Aim({29.0F, 6.0F, -3.0F}, -Vec3::Right())};
    ASSERT_NE(spots[0].surface, spots[1].surface);
    ASSERT_NE(spots[1].surface, spots[2].surface);
    const auto painted = [&] {
        return std::ranges::count_if(spots,
                                     [](const Spot& spot) { return SetAt(spot) == Team::Team2; });
    };
    for (const Spot& spot : spots) {
        spot.surface->DrawByPaintRoller(Team::Team2, spot.point, spot.point, 2.0F);
    }
    RunFrames(1);
    EXPECT_EQ(painted(), 2);
    RunFrames(1);
    EXPECT_EQ(painted(), 3);
}

TEST_F(Masks, ASurfaceWithAWholeBatchWaitingIsDrawnPastTheTwoAFrameAndLosesNothing) {
    const std::vector<Spot> spots{Aim({38.0F, 5.0F, 0.0F}), Aim({8.5F, 6.0F, 14.7F}),
                                  Aim({29.0F, 6.0F, -3.0F}, -Vec3::Right()),
                                  Aim({67.0F, 6.0F, 0.0F})};
    // Clears the count left by earlier brushes, so the check at the end covers just this test.
    CombineDraw::TakeDroppedWhileWaiting();
    constexpr int kFrames = 12;
    for (int frame = 0; frame < kFrames; ++frame) {
        // The teams alternate, so a surface that missed its frame would still show the other
        // team's set.
        const Team team = frame % 2 == 0 ? Team::Team2 : Team::Team3;
        for (const Spot& spot : spots) {
            for (std::size_t i = 0; i < BrushPass::kMostLines; ++i) {
                spot.surface->DrawByPaintRoller(team, spot.point, spot.point, 1.0F);
            }
        }
        RunFrames(1);
        // Every surface had a whole batch, so every one was drawn in its own frame.
        for (const Spot& spot : spots) {
            EXPECT_EQ(SetAt(spot), team) << "frame " << frame;
        }
    }
    EXPECT_EQ(CombineDraw::TakeDroppedWhileWaiting(), 0);
}

TEST_F(Masks, BrushesThatWaitForTheirSurfacesPassAreAllDrawnInTheEnd) {
    // Four surfaces paint every frame and two are drawn a frame, so the ground's lines pile up
    // past a batch while it waits.
    constexpr int kFrames = 3;
    constexpr int kLinesAFrame = 6;
    const std::vector<Spot> others{Aim({8.5F, 6.0F, 14.7F}),
                                   Aim({29.0F, 6.0F, -3.0F}, -Vec3::Right()),
                                   Aim({67.0F, 6.0F, 0.0F})};
    std::vector<Spot> lines;
    for (int i = 0; i < kFrames * kLinesAFrame; ++i) {
        // The lines form 3 rows of 6, five units apart: i = 0 lies at (-15, -5) from kFloor and i
        // = 17 at (10, 5). With a radius of 1 they do not overlap, so each lost line shows by
        // itself.
        lines.push_back(Aim(kFloor + Vec3{5.0F * static_cast<float>(i % 6 - 3), 0.0F,
                                          5.0F * static_cast<float>(i / 6 - 1)}));
        ASSERT_EQ(lines.back().surface, &Ground());
    }
    std::set<PaintableObject*> surfaces{&Ground()};
    for (const Spot& spot : others) {
        surfaces.insert(spot.surface);
    }
    // Two spots on one surface would leave fewer surfaces competing for the passes, and the ground
    // might not have to wait.
    ASSERT_EQ(surfaces.size(), 4U);
    for (int frame = 0; frame < kFrames; ++frame) {
        for (int i = 0; i < kLinesAFrame; ++i) {
            const Spot& spot = lines.at(static_cast<std::size_t>(frame * kLinesAFrame + i));
            Ground().DrawByPaintRoller(Team::Team2, spot.point, spot.point, 1.0F);
        }
        for (const Spot& spot : others) {
            spot.surface->DrawByPaintRoller(Team::Team3, spot.point, spot.point, 1.0F);
        }
        RunFrames(1);
    }
    // No brushes are added here, so these frames work off what is still queued.
    RunFrames(4);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(SetAt(lines[i]), Team::Team2) << "line " << i;
    }
}

TEST_F(Masks, ASurfaceWithoutTexturesSkipsItsPasses) {
    const Spot spot = Aim(kFloor);
    spot.surface->DestroyTextures();
    spot.surface->DrawByBazooka(Team::Team1, spot.point, 3.0F);
    RunFor(1.0F);
    // The brush came up for drawing while there was nothing to draw on, so it is gone and not kept
    // for the new textures. The grid took the paint regardless.
    spot.surface->CreateTextures();
    RunFrames(2);
    EXPECT_EQ(SetAt(spot), Team::Neutral);
    EXPECT_TRUE(Ground().CanSwimOnPoint(Team::Team1, spot.point));
}

TEST_F(Masks, BrushesGrowOnScreenOnly) {
    Ground().DrawByBazooka(Team::Team1, kFloor, 7.0F);
    Ground().DrawByBazooka(Team::Team1, kOffScreen, 7.0F);
    const Vec3 outwards = Vec3::Forward() * 5.0F;
    RunFrames(1);
    // A brush of radius 7 would cover a point 5 units out at full size. After one frame the
    // visible one is still smaller, while the one out of view is complete.
    EXPECT_EQ(SetAt(Aim(kFloor + outwards)), Team::Neutral);
    EXPECT_EQ(SetAt(Aim(kOffScreen + outwards)), Team::Team1);
    RunFor(0.3F);
    EXPECT_EQ(SetAt(Aim(kFloor + outwards)), Team::Team1);
}

TEST_F(Masks, AFullBatchLosesOnlyBrushesThatCannotWait) {
    const Vec3 waiting = kFloor + Vec3::Forward() * 8.0F;
    const Vec3 lost = kOffScreen + Vec3::Forward() * 8.0F;
    // These 32 brushes fill the batch. Of the two that follow, the one out of view is dropped, and
    // the one on screen is put off to the next frame.
    for (int i = 0; i < 32; ++i) {
        Ground().DrawByShotGun(Team::Team1, kOffScreen, 2.0F);
    }
    Ground().DrawByShotGun(Team::Team2, lost, 2.0F);
    Ground().DrawByShotGun(Team::Team2, waiting, 2.0F);
    RunFrames(1);
    EXPECT_EQ(SetAt(Aim(waiting)), Team::Neutral);
    RunFrames(1);
    EXPECT_EQ(SetAt(Aim(waiting)), Team::Team2);
    EXPECT_EQ(SetAt(Aim(lost)), Team::Neutral);
}

TEST_F(Masks, WithAllGrowthRecordsBusyABrushIsDrawnAtOnce) {
    // These brushes use up the records that growing brushes need. They are small and 20 units
    // away, so they cannot reach the point that is checked.
    for (int i = 0; i < 300; ++i) {
        Ground().DrawByBazooka(Team::Team1, kFloor - Vec3::Forward() * 20.0F, 1.0F);
    }
    Ground().DrawByBazooka(Team::Team2, kFloor, 7.0F);
    RunFrames(1);
    // A growing brush would not be 5 units wide after one frame, as BrushesGrowOnScreenOnly shows,
    // so paint here means that it was drawn at full size.
    EXPECT_EQ(SetAt(Aim(kFloor + Vec3::Forward() * 5.0F)), Team::Team2);
}

TEST_F(Masks, ASwimmerLeavesRipplesThatFade) {
    Ground().PlayerSwimOnPlatform(Team::Team1, kFloor, kFloor + Vec3::Forward() * 6.0F);
    RunFrames(1);
    const Spot wake = Aim(kFloor + Vec3::Forward() * 5.0F);
    EXPECT_GT(RippleAt(wake), 200);
    EXPECT_EQ(RippleAt(Aim(kFloor - Vec3::Forward() * 5.0F)), 0);
    EXPECT_EQ(SetAt(wake), Team::Neutral);
    RunFor(1.0F);
    EXPECT_EQ(RippleAt(wake), 0);
}

TEST_F(Masks, FloorsTakeTurnsAtTheirRipplePasses) {
    const Vec3 wake = Vec3::Forward() * 5.0F;
    const Vec3 onDeck{8.5F, 6.0F, 14.7F};
    auto& deck = dynamic_cast<PaintablePlatform&>(*Aim(onDeck).surface);
    ASSERT_NE(&deck, &Ground());
    // The swim ends at 5 * 1.2 = 6 units, past the point that is read at 5.
    Ground().PlayerSwimOnPlatform(Team::Team1, kFloor, kFloor + wake * 1.2F);
    deck.PlayerSwimOnPlatform(Team::Team1, onDeck, onDeck + wake * 1.2F);
    RunFrames(1);
    const int first = RippleAt(Aim(kFloor + wake));
    const int second = RippleAt(Aim(onDeck + wake));
    // Which floor goes first is left open, so the test asks for one empty and one fresh reading in
    // either order.
    EXPECT_EQ(std::min(first, second), 0);
    EXPECT_GT(std::max(first, second), 200);
    RunFrames(1);
    EXPECT_GT(RippleAt(Aim(kFloor + wake)), 200);
    EXPECT_GT(RippleAt(Aim(onDeck + wake)), 200);
}

TEST_F(Masks, RipplesOutOfSightWaitToFadeUntilTheyAreSeen) {
    Ground().PlayerSwimOnPlatform(Team::Team1, kFloor, kFloor + Vec3::Forward() * 6.0F);
    RunFrames(1);
    const Spot wake = Aim(kFloor + Vec3::Forward() * 5.0F);
    const int fresh = RippleAt(wake);
    SceneObject& camera = arena->cameras.levelCamera->Object();
    const Vec3 seeing = camera.Position();
    // From this height the floor is out of sight, so no ripple pass runs and the texture stays as
    // it was.
    camera.SetPosition(seeing + Vec3::Up() * 1000.0F);
    RunFor(1.0F);
    EXPECT_EQ(RippleAt(wake), fresh);

    camera.SetPosition(seeing);
    RunFrames(1);
    // One frame is enough, because the pass catches up on the whole second that went by unseen.
    EXPECT_EQ(RippleAt(wake), 0);
}

TEST_F(Masks, ADeathSweepGreysOneTeamOutwardsAndTheNextMatchForgetsIt) {
    // The distances from kFloor are about 17 and 22 units, on either side of the 100 * 0.2 = 20
    // units that the sweep covers by the first check.
    const Vec3 near = kFloor + Vec3{-1.0F, 0.0F, 17.0F};
    const Vec3 far = kFloor + Vec3{-2.0F, 0.0F, 22.0F};
    const Vec3 rival = kFloor - Vec3::Forward() * 7.0F;
    const auto isOrange = [&](Vec3 point) {
        // Orange has far more red than blue, while grey has about as much of both, so the gap
        // tells them apart under any shading.
        return ScreenColorAt(point).r > ScreenColorAt(point).b + 0.3F;
    };
    Ground().DrawByBazooka(Team::Team1, kFloor, 3.0F);
    Ground().DrawByBazooka(Team::Team1, near, 3.0F);
    Ground().DrawByBazooka(Team::Team1, far, 3.0F);
    Ground().DrawByBazooka(Team::Team2, rival, 3.0F);
    RunFor(1.2F);
    EXPECT_TRUE(isOrange(near));

    // The sweep grows by 100 units a second.
    arena->paint.paintableController->PaintDeadTeam(Team::Team1, kFloor);
    RunFor(0.2F);
    EXPECT_FALSE(isOrange(kFloor));
    EXPECT_FALSE(isOrange(near));
    EXPECT_TRUE(isOrange(far));
    // The rival's paint lies 7 units out, well inside the sweep, and keeps its blue because the
    // sweep is for Team1 alone.
    EXPECT_GT(ScreenColorAt(rival).b, 0.8F);
    RunFor(2.5F);
    EXPECT_FALSE(isOrange(far));

    arena->Hide();
    arena->Show();
    // The same team paints the same spot again, so a sweep left over from the last match would
    // grey it.
    Ground().DrawByBazooka(Team::Team1, kFloor, 3.0F);
    RunFor(1.2F);
    EXPECT_TRUE(isOrange(kFloor));
}

}  // namespace
}  // namespace overcoat
