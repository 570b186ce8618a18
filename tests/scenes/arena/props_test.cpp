/*
 * Runs two arenas frame by frame and checks how far their props move, that the harbour's moving
 * props cast no shadow, and that the windmill's wheel turns in place. Each test calls Show first,
 * because Prop reads the arena that Show builds. Starting poses are copied as values while the
 * props stay references, so reading a prop again after some frames gives its later pose.
 */
#include "platform/render/components/mesh_renderer.h"
#include "playtest/bare_arena.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

class MovingProps : public RuntimeFixture {
protected:
    /// The first prop of that model in the arena.
    SceneObject& Prop(const std::string& model) const {
        for (SceneObject* prop : arena->level->Object().Descendant("Scenery").Children()) {
            if (prop->Name() == model) {
                return *prop;
            }
        }
        // A missing model throws, so the test fails with the name instead of going on with no
        // object to return.
        throw std::out_of_range("No prop " + model);
    }

    void Show(int index) {
        arena = std::make_unique<playtest::BareArena>(index);
        RunFrames(1);
    }

    std::unique_ptr<playtest::BareArena> arena;
};

TEST_F(MovingProps, FloatsBobAndSwayAndTheHarbourBeltsRun) {
    constexpr int kHarbour = 2;
    Show(kHarbour);
    const SceneObject& buoy = Prop("buoy");
    const SceneObject& duck = Prop("duck");
    const SceneObject& crates = Prop("conveyor").Descendant("Crates");
    const Vec3 buoyStart = buoy.Position();
    const float duckStart = duck.Position().y;
    const float cratesStart = crates.LocalPosition().z;

    RunFor(0.5F);
    EXPECT_GT(Distance(buoy.Position(), buoyStart), 0.02F);
    EXPECT_GT(std::abs(duck.Position().y - duckStart), 0.01F);
    // A pass of the crates moves them on by one tile along (-x, +z) of their parent.
    EXPECT_GT(crates.LocalPosition().z, cratesStart + 0.2F);
    // Equal and opposite offsets keep the crates on the diagonal: at z = 0.5, x must be -0.5.
    EXPECT_FLOAT_EQ(crates.LocalPosition().x, -crates.LocalPosition().z);

    float mostTilt = 0.0F;
    float farthest = 0.0F;
    // The peaks are gathered frame by frame, since one late sample could catch the buoy upright or
    // the crates just after they start over.
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames(1);
        mostTilt = std::max(mostTilt, Angle(buoy.Rotation(), Quat{}));
        farthest = std::max(farthest, crates.LocalPosition().z);
    }
    EXPECT_GT(mostTilt, 1.0F);  // Degrees.
    EXPECT_LT(mostTilt, 20.0F);
    EXPECT_LT(farthest, 2.13F);  // Never beyond one tile, where the hood hides it.
}

TEST_F(MovingProps, NothingThatMovesCastsIntoTheSceneryShadows) {
    // A caster that moves has the shadow map drawn again in every frame.
    constexpr int kHarbour = 2;
    Show(kHarbour);
    // The conveyor is listed by its Slats and Crates, so its other parts may still cast.
    const std::vector<const SceneObject*> moving = {&Prop("buoy"), &Prop("duck"),
                                                    &Prop("conveyor").Descendant("Slats"),
                                                    &Prop("conveyor").Descendant("Crates")};
    for (const SceneObject* node : moving) {
        for (const MeshRenderer* renderer : node->FindAllInChildren<MeshRenderer>()) {
            EXPECT_FALSE(renderer->CastsShadow()) << node->Name();
        }
    }
}

TEST_F(MovingProps, TheWindmillsWheelsTurnWhereTheyStand) {
    constexpr int kWindmill = 6;
    Show(kWindmill);
    const SceneObject& wheel = Prop("mill").Descendant("Wheel");
    const Vec3 place = wheel.Position();
    const Vec3 axle = wheel.Right();
    const Quat start = wheel.Rotation();

    RunFor(3.0F);
    EXPECT_LT(Distance(wheel.Position(), place), 0.001F);
    // A wheel turning about its own Right axis keeps that axis; 0.999 leaves it about 2.6 degrees
    // of play.
    EXPECT_GT(Dot(wheel.Right(), axle), 0.999F);
    EXPECT_GT(Angle(wheel.Rotation(), start), 45.0F);
}

}  // namespace
}  // namespace overcoat
