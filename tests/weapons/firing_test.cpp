/*
 * Fires guns through the player's aim stick, and now and then by direct calls, to check taps,
 * cool-downs, aim displays, bullet behaviour and the recall of projectiles. Most tests equip a
 * gun, stand dummies in the lane, play a short script of aims and waits, and compare the damage
 * dealt or the projectiles in flight. Equipping puts the player back at the head of the lane, so
 * dummies are placed relative to that spot. Health lost by a dummy adds up within a test, so
 * several checks compare with an earlier reading.
 */
#include <cmath>
#include <stdexcept>

#include "characters/look/character_ik.h"
#include "foundation/math/custom_extentions.h"
#include "paint/surfaces/paintable_platform.h"
#include "platform/render/components/renderer.h"
#include "scenes/weapons/gun_catalogue.h"
#include "weapons/aim/weapon_aim.h"
#include "weapons/charge_weapon.h"
#include "weapons/gun_fixture.h"
#include "weapons/pistol/pistol.h"
#include "weapons/projectiles/ballistic_bullet.h"
#include "weapons/projectiles/projectile.h"
#include "weapons/weapon_recharge.h"
#include "weapons/weapon_rotator.h"

namespace overcoat {
namespace {

// The guns that must answer a tap by firing at the nearest enemy. The Bloblobber is left out
// because a tap must not fire it, which has a test of its own.
constexpr std::array kChargeWeapons = {WeaponType::SniperRifle, WeaponType::ShotGun,
                                       WeaponType::Bazooka, WeaponType::GrenadeGun};

class FiringTest : public GunFixture {
protected:
    static bool IsRecharged() { return ThePlayer().GetWeaponRecharge().IsRecharged(); }

    static auto InFlight() {
        // Counts only live projectiles, so those that are in the scene but idle do not matter.
        return std::ranges::count_if(Scene::FindAll<Projectile>(), &Projectile::IsLive);
    }

    void TapAimStick() { Play("tap 1000 420"); }
};

TEST_F(FiringTest, ATapTurnsToTheNearestEnemyAndFiresButOnlyWhileActivated) {
    // Stands to the side of the lane, along -z, while `Equip` faces the player along -x. The tap
    // therefore has to turn the player a quarter turn, which the check of the forward direction
    // relies on.
    const Bot& enemy = Dummy(Team::Team2, kLaneStart + Vec3{0, 0, -10});
    // Makes the bot known as a target; `Dummy` makes no such call itself.
    TargetController::AddCharacter(BotOf(Team::Team2));
    for (const WeaponType type : kChargeWeapons) {
        SCOPED_TRACE(NameOf(type));
        Weapon& weapon = Equip(type);
        // One enemy serves all four guns and keeps its wounds, so each gun is measured from the
        // damage before it.
        const float before = DamageTo(enemy);
        weapon.DeactivateWeapon();
        TapAimStick();
        EXPECT_FALSE(weapon.IsAutoShoot());
        EXPECT_TRUE(IsRecharged());

        weapon.ActivateWeapon();
        TapAimStick();
        Play("wait 1.5");
        EXPECT_GT(DamageTo(enemy), before);
        EXPECT_LT(ThePlayer().GetForward().z, -0.99F);
    }
}

TEST_F(FiringTest, AReleaseWhileRechargingFiresNothing) {
    Equip(WeaponType::SniperRifle);
    const Bot& enemy = Dummy(Team::Team2, Ahead(10));
    const std::string shot = "aim 0 1\nwait 0.2\naim 0 0\nwait 0.1";
    Play(shot);
    const float first = DamageTo(enemy);
    // Makes sure that the second shot really falls into the cool-down; otherwise the equality
    // below would test nothing.
    ASSERT_FALSE(IsRecharged());
    Play(shot);
    EXPECT_EQ(DamageTo(enemy), first);

    ASSERT_TRUE(PlayUntil(IsRecharged, 3));
    Play(shot);
    EXPECT_NEAR(DamageTo(enemy), 2 * first, 0.01F);
}

TEST_F(FiringTest, ShotgunPelletsRiseWithTheGunsPitch) {
    Weapon& shotgun = Equip(WeaponType::ShotGun);
    const SceneObject& barrel = shotgun.Object().Descendant("Barrel");
    /// The mean elevation, in degrees, of the pellets' first frame.
    const auto fireAt = [&](float pitch) {
        // Each volley waits for the gun to be ready, since the lambda runs twice with the same
        // shotgun.
        EXPECT_TRUE(PlayUntil(IsRecharged, 2));
        shotgun.GetWeaponRotator().SetAngle(pitch);
        const Vec3 start = barrel.Position();
        dynamic_cast<ChargeWeapon&>(shotgun).Shoot();
        RunFrames(1);
        float sum = 0.0F;
        int count = 0;
        for (const BallisticBullet* pellet : Scene::FindAll<BallisticBullet>()) {
            if (pellet->IsLive()) {
                const Vec3 way = pellet->Object().Position() - start;
                // The angle between the pellet's way and the ground: 1 unit along and 0.05 up
                // gives about 2.9 degrees. It is taken after a single frame, before the pellet's
                // fall can bend the way much.
                sum += std::atan2(way.y, IgnoreY(way).Length()) * kRadToDeg;
                ++count;
            }
        }
        // Gives this volley time to end, so that none of its pellets is still live in the next
        // count.
        Play("wait 1.5");
        return count > 0 ? sum / static_cast<float>(count) : 0.0F;
    };
    const float level = fireAt(0.0F);
    EXPECT_NEAR(level, 3.0F, 2.5F);
    // Taking the difference removes the rise that the pellets have with a level gun, so only the
    // added pitch is left: 20 degrees in, about 20 out.
    EXPECT_NEAR(fireAt(20.0F) - level, 20.0F, 1.5F);
}

TEST_F(FiringTest, TheBloblobberSetsItsOwnCoolDownAndATapFiresNothing) {
    const Bot& enemy = Dummy(Team::Team2, kLaneStart + Vec3{0, 0, -10});
    TargetController::AddCharacter(BotOf(Team::Team2));
    Equip(WeaponType::SniperRifle).GetWeaponRotator().SetAngle(5.0F);
    // The spine bends by the opposite sign of the gun's angle: 5 becomes -5.
    EXPECT_FLOAT_EQ(ThePlayer().GetIK().GetAngle(), -5.0F);
    // Its kick bends the owner's spine itself; its barrel's rotator has no owner to bend.
    EXPECT_ANY_THROW(Equip(WeaponType::Bloblobber).GetWeaponRotator().SetAngle(5.0F));
    TapAimStick();
    Play("wait 1.5");
    EXPECT_EQ(DamageTo(enemy), 0);
    EXPECT_EQ(InFlight(), 0);

    const float coolDown = GunTuning(WeaponType::Bloblobber)["gun"].Read<float>("rechargeDuration");
    // Starts the cool-down without a shot. It must then end between 0.05 s before and 0.05 s after
    // the tuned duration.
    ThePlayer().GetWeaponRecharge().OnShoot();
    EXPECT_FALSE(PlayUntil(IsRecharged, coolDown - 0.05F));
    EXPECT_TRUE(PlayUntil(IsRecharged, 0.1F));
}

TEST_F(FiringTest, TheGrenadeGunsLineAndCircleEachShowWhetherItCanFire) {
    Equip(WeaponType::GrenadeGun);
    const ContentNode display = GunTuning(WeaponType::GrenadeGun)["display"];
    const SceneObject& aims = The<WeaponAim>().Object();
    const auto shown = [&](const std::string& name) -> const Renderer& {
        for (const Renderer* renderer : aims.FindAllInChildren<Renderer>()) {
            if (renderer->Object().Name() == name && renderer->IsLive()) {
                return *renderer;
            }
        }
        throw std::runtime_error("no " + name + " shows");
    };
    for (const bool canShoot : {true, false}) {
        SCOPED_TRACE(canShoot);
        if (!canShoot) {
            // Puts the gun into its cool-down without firing, so that the same aim now has to show
            // the recharge colours.
            ThePlayer().GetWeaponRecharge().OnShoot();
        }
        Play("aim 0 0.6\nwait 0.1");
        const std::string key = canShoot ? "shootColor" : "rechargeColor";
        EXPECT_EQ(shown("Line").Properties().GetColor("_Color"),
                  display["lineColors"].Read<Color>(key));
        const Renderer& disc = shown("Disc");
        EXPECT_EQ(disc.Properties().GetColor("_Color"), display["colors"].Read<Color>(key));
        // The circle's node takes 0.15 of the blast's radius, and the disc spans the blast.
        const auto charge =
            GunTuning(WeaponType::GrenadeGun)["gun"].Read<ChargeWeapon::Charge>("charge");
        const float radius = charge.Radius(0.8F);
        EXPECT_NEAR(disc.Object().Parent()->LocalScale().x, 0.15F * radius, 1e-4F);
        EXPECT_NEAR(disc.Object().WorldScale().x, radius, 1e-3F);
        Play("aim 0 0\nwait 1.5");
    }
}

TEST_F(FiringTest, ACoolDownOfZeroEndsInTheNextFrame) {
    WeaponRecharge& recharge = ThePlayer().GetWeaponRecharge();
    recharge.SetRechargeDuration(0);
    recharge.OnShoot();
    RunFrames(1);
    EXPECT_TRUE(IsRecharged());
}

TEST_F(FiringTest, ASniperShotWeakensInEachEnemyButNotInATeamMate) {
    Equip(WeaponType::SniperRifle);
    const Bot& far = Dummy(Team::Team2, Ahead(18));
    // The team mate stands between the two enemies, at 13 against 8 and 18. The far enemy must
    // lose exactly one decrease compared with the near one; if the mate weakened the shot too, the
    // gap would be two.
    Dummy(Team::Team1, Ahead(13));
    const Bot& near = Dummy(Team::Team3, Ahead(8));
    Play("aim 0 1\nwait 0.3\naim 0 0\nwait 0.1");
    const ContentNode bullet = GunTuning(WeaponType::SniperRifle)["gun"]["bullet"];
    EXPECT_NEAR(DamageTo(near) - DamageTo(far), bullet.Read<float>("damageDecrease"), 0.01F);
}

TEST_F(FiringTest, AReleaseThatArrivesLateFiresFromWhereTheRifleIsNow) {
    Weapon& rifle = Equip(WeaponType::SniperRifle);
    Play("aim 0 1\nwait 0.3");
    // The stick is let go while the rifle is off, and the player is moved 14 units aside before it
    // is switched on again. Paint must then lie along the new line and none along the old one.
    rifle.DeactivateWeapon();
    Play("aim 0 0\nwait 0.1");
    ThePlayer().Object().SetPosition(kLaneStart - Vec3{0, 0, 14});
    rifle.ActivateWeapon();
    Play("wait 0.1");

    const auto isPainted = [](Vec3 place) {
        return std::ranges::any_of(Scene::FindAll<PaintablePlatform>(), [&](const auto* floor) {
            return floor->IsLive() && floor->CanSwimOnPoint(Team::Team1, place);
        });
    };
    EXPECT_TRUE(isPainted(Ahead(10) - Vec3{0, 0, 14}));
    EXPECT_FALSE(isPainted(Ahead(10)));
}

TEST_F(FiringTest, DeactivatingRecallsBulletsButNotBlobsAndPuttingAwayRecallsBoth) {
    // The flag tells whether the gun's projectiles stay in flight after `DeactivateWeapon`.
    for (const auto& [type, fliesOn] : {std::pair{WeaponType::AutomaticRifle, false},
                                        {WeaponType::MachineGun, false},
                                        {WeaponType::Bloblobber, true}}) {
        SCOPED_TRACE(NameOf(type));
        Weapon& weapon = Equip(type);
        Play("aim 0 1\nwait 0.6\naim 0 0\nwait 0.05");
        ASSERT_GT(InFlight(), 0);
        weapon.DeactivateWeapon();
        EXPECT_EQ(InFlight() > 0, fliesOn);
        ThePlayer().ReturnWeapon();
        // The second call has no gun left to put away and must do no harm.
        ThePlayer().ReturnWeapon();
        EXPECT_EQ(InFlight(), 0);
    }
}

TEST_F(FiringTest, LendingPoolsOverAndOverLeavesNothingBehind) {
    const auto lendAll = [&] {
        for (int index = 0; index < kWeaponTypeCount; ++index) {
            Equip(static_cast<WeaponType>(index));
        }
        ThePlayer().ReturnWeapon();
        Play("wait 2");
        // Counts idle projectiles as well as live ones. A second round that lends every gun again
        // must end with the same number, so the pools may neither grow nor lose any.
        return Scene::FindAll<Projectile>().size();
    };
    const std::size_t first = lendAll();
    EXPECT_EQ(lendAll(), first);
}

TEST_F(FiringTest, ATargetCutsTheStreamAndDeactivatingRecallsIt) {
    auto& pistol = dynamic_cast<Pistol&>(Equip(WeaponType::Pistol));
    Play("aim 0 1\nwait 1");
    // The stick is never let go in this test, so this is the length of a free stream, to compare
    // with the one that the enemy cuts short at 7 units.
    const int whole = pistol.DropsInFlight();

    const Bot& enemy = Dummy(Team::Team2, Ahead(7));
    Play("wait 1");
    EXPECT_LT(pistol.DropsInFlight(), whole / 2);
    EXPECT_EQ(pistol.LastHit(), &enemy);

    pistol.DeactivateWeapon();
    EXPECT_EQ(pistol.DropsInFlight(), 0);
}

TEST_F(FiringTest, AWeaponRefusesTheStatsOfAnother) {
    EXPECT_THROW(Equip(WeaponType::Bazooka).SetStats({WeaponType::Pistol, 1}),
                 std::invalid_argument);
}

}  // namespace
}  // namespace overcoat
