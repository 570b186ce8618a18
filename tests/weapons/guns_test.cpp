/*
 * Runs the same hit, damage and paint checks over every gun with a card, then tests the Roller by
 * itself. Each case gives the distance and stick deflection at which its gun hits, and
 * `FireToward` turns a place in the world into a stick script. Tests that look at paint masks go
 * through `Painting`, which switches rendering on, while painted cells are counted from the
 * platform zones.
 */
#include <gmock/gmock.h>

#include "characters/bot/bot_ai_controller.h"
#include "foundation/math/custom_extentions.h"
#include "match/towers/tower.h"
#include "match/towers/tower_paint.h"
#include "match/turrets/turret.h"
#include "match/turrets/turret_fill.h"
#include "paint/masks/paintable_renderer.h"
#include "paint/surfaces/paintable_environment.h"
#include "paint/surfaces/paintable_platform.h"
#include "paint/surfaces/platform_zones.h"
#include "platform/render/texture/bitmap.h"
#include "platform/render/texture/render_texture.h"
#include "scenes/weapons/gun_catalogue.h"
#include "weapons/gun_fixture.h"
#include "weapons/roller/paint_roller.h"

namespace overcoat {
namespace {

int PaintedCells() {
    int cells = 0;
    for (const PlatformZones* zones : Scene::FindAll<PlatformZones>()) {
        cells += zones->IsLive() ? zones->CalculatePaint()[0] : 0;
    }
    return cells;
}

/// Whether the masks of that kind of surface hold any paint.
template <class Surface>
bool ShowsPaint() {
    // One live surface with one pixel above 127 is enough.
    return std::ranges::any_of(Scene::FindAll<Surface>(), [](const Surface* surface) {
        if (!surface->IsLive()) {
            return false;
        }
        const Bitmap mask = surface->GetPaintableRenderer().GetMask(2)->Read();
        return std::ranges::max(mask.pixels) > 127;
    });
}

/// A fixture with a display, so that paint reaches the masks.
template <class Fixture>
class Painting : public Fixture {
protected:
    void SetUp() override {
        // Has to come before the base `SetUp`, which for `GunTest` goes on to equip the gun. The
        // `this->` is needed because the base depends on the template parameter, so its members
        // are not found by name alone.
        this->options.render = true;
        this->drawsFrames = false;
        Fixture::SetUp();
    }
};

struct GunCase {
    WeaponType type;
    float distance;           ///< At which it hits what it faces.
    float deflection = 1.0F;  ///< Of the aim stick, for that distance.
};

class GunTest : public GunFixture, public testing::WithParamInterface<GunCase> {
protected:
    void SetUp() override {
        GunFixture::SetUp();
        Equip(GetParam().type);
    }

    /// Holds the stick that way for a second, lets go, and waits for everything to land.
    void FireToward(Vec3 place) {
        // Only the direction counts, since the way is flattened and normalized; how hard the stick
        // is pushed comes from the case. The stick's up is -x in the world and its right is +z, so
        // a place straight up the lane with a deflection of 0.6 gives a stick of 0 and 0.6.
        const Vec3 way =
            IgnoreY(place - ThePlayer().Position()).Normalized() * GetParam().deflection;
        Play(fmt::format("aim {:.3f} {:.3f}\nwait 1\naim 0 0\nwait 3", way.z, -way.x));
    }
};

TEST_P(GunTest, HurtsAnEnemyByItsStatedAmountAndSparesATeamMate) {
    const Vec3 place = Ahead(GetParam().distance);
    Bot& mate = Dummy(Team::Team1, place);
    FireToward(place);
    EXPECT_EQ(DamageTo(mate), 0);
    EXPECT_EQ(ThePlayer().GetHealth().CurrentHealth(), ThePlayer().GetHealth().Health());
    // Clears the spot, as the enemy is about to stand in the same place.
    mate.Object().SetActive(false);

    const Bot& enemy = Dummy(Team::Team2, place);
    Play(fmt::format("aim 0 {}", GetParam().deflection));
    // Guns that fire while the stick is held do their damage in this first second; the others fire
    // only once it is let go.
    if (!PlayUntil([&] { return DamageTo(enemy) > 0; }, 1)) {
        Play("aim 0 0");
        ASSERT_TRUE(PlayUntil([&] { return DamageTo(enemy) > 0; }, 2));
    }

    const ContentNode tuning = GunTuning(GetParam().type);
    const auto stated = tuning["card"].Read<float>("defaultDamage");
    if (GetParam().type == WeaponType::MachineGun) {
        EXPECT_THAT(DamageTo(enemy),
                    testing::AllOf(testing::Gt(0.33F * stated), testing::Lt(stated)));
    } else if (GetParam().type == WeaponType::ShotGun) {
        // Several pellets may hit, so the damage must be a whole multiple of the stated amount:
        // with 10 stated and three hits, the remainder of 30 is 0.
        EXPECT_NEAR(std::remainder(DamageTo(enemy), stated), 0, 0.01F);
    } else if (tuning["gun"].Has("charge")) {
        const auto uncharged = tuning["gun"]["charge"].Read<float>("minDamageFactor");
        // Expects a charge of 0.8. With a least factor of 0.5, the damage would be 0.5 + 0.8 × 0.5
        // = 0.9 of the stated amount.
        EXPECT_NEAR(DamageTo(enemy), stated * Lerp(uncharged, 1.0F, 0.8F), 0.01F);
    } else {
        EXPECT_NEAR(DamageTo(enemy), stated, 0.01F);
    }
}

TEST_P(GunTest, HitsATowerAndATurret) {
    const auto& tower = dynamic_cast<Tower&>(*The<BotAiController>().GetTower(Team::Team2));
    StandNear(tower.Position(), GetParam().distance);
    FireToward(tower.Position());
    EXPECT_GT(tower.GetTowerPaint().GetAmountOfTeam(Team::Team1), 0);

    const auto turrets = Scene::FindAll<Turret>();
    const auto onTheGround = std::ranges::find_if(turrets, [](const Turret* turret) {
        // Keeps to turrets whose target point is below a height of 8; the lane itself lies at 4.6.
        return turret->Object().IsActiveInHierarchy() && turret->GetTargetPosition().y < 8;
    });
    ASSERT_NE(onTheGround, turrets.end());
    const Turret& turret = **onTheGround;
    // Brings the target down to the lane's height, so that the case's distance is kept along the
    // ground.
    const Vec3 foot = ChangeY(turret.GetTargetPosition(), kLaneStart.y);
    StandNear(foot, GetParam().distance);
    FireToward(foot);
    EXPECT_GT(turret.Fill().Amount(), 0);
}

using GunPaintTest = Painting<GunTest>;

TEST_P(GunPaintTest, PaintsAWallAndAFloor) {
    constexpr Vec3 kWall{28.5F, kLaneStart.y, 0.0F};
    ASSERT_FALSE(ShowsPaint<PaintableEnvironment>());
    // Stands off from the wall along +x by the gun's distance, so that the shot runs along -x: for
    // the sniper rifle at 28.5 + 12 = 40.5.
    ThePlayer().Object().SetPosition(AddX(kWall, GetParam().distance));
    FireToward(kWall);
    EXPECT_TRUE(ShowsPaint<PaintableEnvironment>());

    // The shot at the wall may already have painted some floor, so the second shot is measured
    // against this count and not against zero.
    const int cellsAtTheWall = PaintedCells();
    ThePlayer().Object().SetPosition(kLaneStart);
    // One unit ahead serves only as a direction; the gun still shoots as far as its case's
    // deflection takes it.
    FireToward(Ahead(1));
    EXPECT_TRUE(ShowsPaint<PaintablePlatform>());
    EXPECT_GT(PaintedCells(), cellsAtTheWall);
}

const auto kGunsWithCards = testing::Values(
    GunCase{WeaponType::Pistol, 5}, GunCase{WeaponType::MachineGun, 7},
    GunCase{WeaponType::AutomaticRifle, 11}, GunCase{WeaponType::Bloblobber, 8},
    GunCase{WeaponType::SniperRifle, 12}, GunCase{WeaponType::ShotGun, 9},
    GunCase{WeaponType::Bazooka, 12, 0.6F}, GunCase{WeaponType::GrenadeGun, 12, 0.35F});

std::string NameOfCase(const testing::TestParamInfo<GunCase>& test) {
    return std::string(NameOf(test.param.type));
}

INSTANTIATE_TEST_SUITE_P(Guns, GunTest, kGunsWithCards, NameOfCase);
// The paint suite takes the same cases but runs only its own test; the hit tests of `GunTest` are
// not repeated with rendering on.
INSTANTIATE_TEST_SUITE_P(Guns, GunPaintTest, kGunsWithCards, NameOfCase);

using RollerTest = Painting<GunFixture>;

TEST_F(RollerTest, OnlyPaintsAndStampsNoCells) {
    Equip(WeaponType::Roller);
    const Bot& enemy = Dummy(Team::Team2, Ahead(5));
    Play("aim 0 1\nmove 0 1\nwait 1");
    EXPECT_TRUE(ShowsPaint<PaintablePlatform>());
    // The Roller's paint shows in the masks, yet no platform zone counts it.
    EXPECT_EQ(PaintedCells(), 0);
    EXPECT_EQ(DamageTo(enemy), 0);
}

TEST_F(RollerTest, ItsCylinderSpinsWithTravelAheadButNotSideways) {
    auto& roller = dynamic_cast<PaintRoller&>(Equip(WeaponType::Roller));
    const SceneObject& cylinder = roller.Object().Descendant("Cylinder");
    const float degreesPerUnit =
        GunTuning(WeaponType::Roller)["gun"]["rotator"].Read<float>("rotateSpeed");
    const auto spunBy = [&](float degrees) {
        // Compares whole orientations, with the cylinder lying on its side at 90 degrees about z,
        // so turns that differ by 360 degrees look the same.
        return Angle(cylinder.LocalRotation(), Quat::Euler(degrees, 0.0F, 90.0F)) < 0.5F;
    };
    roller.StartAim();
    RunFrames(1);
    ASSERT_TRUE(spunBy(0.0F));
    SceneObject& player = ThePlayer().Object();
    EXPECT_LT(Distance(roller.Object().Right(), player.Forward()), 1e-4F) << "it rolls that way";
    const auto step = [&](Vec3 way) {
        // Moves the player directly and then runs a frame, in which the roller can take up the
        // distance travelled.
        player.SetPosition(player.Position() + way);
        RunFrames(1);
    };
    step(player.Forward() * 0.5F);
    EXPECT_TRUE(spunBy(0.5F * degreesPerUnit));
    step(player.Right() * 0.5F);
    EXPECT_TRUE(spunBy(0.5F * degreesPerUnit));
    step(player.Forward() * -1.5F);
    // Rolling back takes spin off again: 0.5 ahead, nothing for the step sideways, then 1.5 back
    // leaves -1.0 units' worth.
    EXPECT_TRUE(spunBy(-1.0F * degreesPerUnit));
}

}  // namespace
}  // namespace overcoat
